-- Loaded by tolua++5.1 before it reads a package: rewrites the generated glue so that it follows the conventions of
-- docs/scripts.md. The generator's output is gathered and changed as a whole once it is complete.

-- A parameter declared as LUA_FUNCTION takes a script function and passes its id.
_is_functions["LUA_FUNCTION"] = "tarv_isfunction"
_to_functions["LUA_FUNCTION"] = "tarv_tofunction"

-- Integer aliases cross as the integers they stand for, with or without std::.
local aliases = {
    int8_t = "signed char", uint8_t = "unsigned char", int16_t = "short", uint16_t = "unsigned short",
    int32_t = "int", uint32_t = "unsigned int", int64_t = "long long", uint64_t = "unsigned long long",
    size_t = "unsigned long", GLubyte = "unsigned char", GLint = "int", GLuint = "unsigned int",
    GLenum = "unsigned int", GLfloat = "float", GLboolean = "unsigned char",
}
function preprocess_hook(p)
    local declarations = {}
    for alias, native in pairs(aliases) do
        declarations[table.getn(declarations) + 1] = "typedef " .. native .. " " .. alias .. ";\n"
    end
    table.sort(declarations)
    p.code = table.concat(declarations) .. string.gsub(p.code, "std::([%w_]+_t)%f[^%w_]", "%1")
end

local parts = {}
local write_out = write
function write(...)
    for _, value in ipairs({...}) do parts[table.getn(parts) + 1] = tostring(value) end
end

-- Namespaces register nothing of their own: their classes are global, named without the namespace.
local function drop_namespaces(text)
    local lines, out, stack, namespaces = {}, {}, {}, {engine = true}
    for line in string.gfind(text .. "\n", "([^\n]*)\n") do lines[table.getn(lines) + 1] = line end
    local i = 1
    while lines[i] do
        local line = lines[i]
        local module = string.match(line, '^%s*tolua_module%(tolua_S,"([%w_]+)",%d%);$')
        if module and string.match(lines[i + 1] or "", '^%s*tolua_beginmodule%(tolua_S,"' .. module .. '"%);$') then
            namespaces[module] = true
            table.insert(stack, false)
            i = i + 2
        else
            if string.match(line, "^%s*tolua_beginmodule%(") then
                table.insert(stack, true)
            elseif string.match(line, "^%s*tolua_endmodule%(") then
                if table.remove(stack) == false then line = nil end
            end
            if line then out[table.getn(out) + 1] = line end
            i = i + 1
        end
    end
    text = table.concat(out, "\n")
    -- In type names only: identifiers of the C++ code keep their namespaces.
    return (string.gsub(text, '"([^"\n]*)"', function(literal)
        return '"' .. string.gsub(literal, "([%w_]+)::", function(name)
            if namespaces[name] then return "" end
        end) .. '"'
    end))
end

-- Argument tests that refuse nil and destroyed objects; a method's object keeps the library's 'self' error.
local function strict_arguments(body)
    if string.find(body, "^static int tolua_set_") or string.find(body, "^static int tolua_get_") then return body end
    local method = string.find(body, " self = ", 1, true) ~= nil
    body = string.gsub(body, "tolua_isusertype%(tolua_S,(%d+),", function(index)
        if method and index == "1" then return nil end
        return "tarv_isobject(tolua_S," .. index .. ","
    end)
    return (string.gsub(body, "tolua_isstring%(tolua_S,", "tarv_isstring(tolua_S,"))
end

local function collectors(text)
    local calls = {}
    local pattern = "static int tolua_collect_([%w_]+) %(lua_State%* tolua_S%)\n{\n ([^\n]-)%* self ="
    for name, ctype in string.gfind(text, pattern) do
        calls[table.getn(calls) + 1] = '  tarv_setcollector(tolua_S,"' .. ctype .. '",tolua_collect_' .. name .. ');\n'
    end
    return table.concat(calls)
end

-- Values are stored as the address of their class; read as its first base, that must be the same address.
local function base_checks(text)
    local calls = {}
    for ctype, base in string.gfind(text, 'tolua_cclass%(tolua_S,"[^"]*","([^"]+)","([^"]+)",') do
        calls[table.getn(calls) + 1] = "  tarv_checkbase<" .. ctype .. ", " .. base .. '>("' .. ctype .. '");\n'
    end
    return table.concat(calls)
end

-- The engine's structures come back as copies of the script's own, even where the C++ returns a reference: one into
-- a node would dangle once the node is gone.
local structures = {
    Point = true, Size = true, Rect = true, AffineTransform = true, Color3B = true, Color4B = true, Color4F = true,
}
local function copy_structures(text)
    local pattern = '\n( *)([^\n]-)& tolua_ret = %([^\n]-&%) *([^\n]-);\n' ..
        ' *tolua_pushusertype%(tolua_S,%(void%*%)&tolua_ret,"[^"]+"%);'
    return (string.gsub(text, pattern, function(indent, declared, call)
        local plain = string.gsub(declared, "^const ", "")
        if not structures[plain] then return nil end
        return "\n" .. indent .. "void* tolua_obj = Mtolua_new((" .. plain .. ")(" .. call .. "));\n" ..
            indent .. 'tolua_pushusertype(tolua_S,tolua_obj,"' .. plain .. '");\n' ..
            indent .. "tolua_register_gc(tolua_S,lua_gettop(tolua_S));"
    end))
end

-- A field of a structure too: its address lies inside an owner that nothing keeps alive.
local function copy_fields(body)
    if not string.find(body, "^static int tolua_get_") then return body end
    return (string.gsub(body, '\n( *)tolua_pushusertype%(tolua_S,%(void%*%)&(self%->[%w_]+),"([^"]+)"%);',
        function(indent, field, ctype)
            local plain = string.gsub(ctype, "^const ", "")
            if not structures[plain] then return nil end
            return "\n" .. indent .. "void* tolua_obj = Mtolua_new((" .. plain .. ")(" .. field .. "));\n" ..
                indent .. 'tolua_pushusertype(tolua_S,tolua_obj,"' .. plain .. '");\n' ..
                indent .. "tolua_register_gc(tolua_S,lua_gettop(tolua_S));"
        end))
end

function post_output_hook(package)
    local text = copy_structures(table.concat(parts))
    text = string.gsub(text, "(static int tolua_[%w_]+%(lua_State%* tolua_S%)\n{.-\n}\n)", copy_fields)
    text = string.gsub(text, "\n%*%* Generated automatically by [^\n]*", "")
    text = string.gsub(text, '#include "tolua%+%+.h"\n', '%0#include "engine/script/Glue.h"\n', 1)
    text = string.gsub(text, "(static int tolua_[%w_]+%(lua_State%* tolua_S%)\n{.-\n}\n)", strict_arguments)
    text = string.gsub(text, "tolua_pushusertype(%(tolua_S,%(void%*%)static_cast<)", "tarv_pushbaseview%1")
    text = string.gsub(text, "tolua_pushusertype%(", "tarv_pushusertype(")
    text = string.gsub(text, "tolua_register_gc%(", "tarv_register_gc(")
    text = string.gsub(text, "Mtolua_delete%(self%)", "tarv_delete(self)")
    text = string.gsub(text, "%*%(%(LUA_FUNCTION%*%)%s*tarv_tofunction", "((LUA_FUNCTION) tarv_tofunction")
    local collect = collectors(text) .. base_checks(text) .. "  tarv_guardclasses(tolua_S);\n"
    text = string.gsub(text, "\n tolua_endmodule%(tolua_S%);\n return 1;\n}\n", function()
        return "\n tolua_endmodule(tolua_S);\n" .. collect .. " return 1;\n}\n"
    end, 1)
    write_out(drop_namespaces(text))
end

-- The generator reports errors and still succeeds: make them fail the build.
local report_error = tolua_error
function tolua_error(message, f)
    report_error(message, f)
    os.exit(1)
end
