-- Loaded by tolua++5.1 before it reads a package: rewrites the generated glue so that it follows the conventions of
-- docs/scripts.md. The generator's output is gathered and changed as a whole once it is complete.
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
    for name, ctype in string.gfind(text, "static int tolua_collect_([%w_]+) %(lua_State%* tolua_S%)\n{\n ([^\n]-)%* self =") do
        calls[table.getn(calls) + 1] = '  tarv_setcollector(tolua_S,"' .. ctype .. '",tolua_collect_' .. name .. ');\n'
    end
    return table.concat(calls)
end

function post_output_hook(package)
    local text = table.concat(parts)
    text = string.gsub(text, "\n%*%* Generated automatically by [^\n]*", "")
    text = string.gsub(text, '#include "tolua%+%+.h"\n', '%0#include "engine/script/Glue.h"\n', 1)
    text = string.gsub(text, "(static int tolua_[%w_]+%(lua_State%* tolua_S%)\n{.-\n}\n)", strict_arguments)
    text = string.gsub(text, "tolua_pushusertype%(tolua_S,%(void%*%)static_cast<", "tarv_pushbaseview(tolua_S,(void*)static_cast<")
    text = string.gsub(text, "tolua_pushusertype%(", "tarv_pushusertype(")
    text = string.gsub(text, "tolua_register_gc%(", "tarv_register_gc(")
    local collect = collectors(text)
    text = string.gsub(text, "(\n tolua_endmodule%(tolua_S%);\n return 1;\n}\n)", function(ending)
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
