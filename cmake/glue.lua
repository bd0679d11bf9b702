-- Loaded by tolua++5.1 before it reads a package: makes the generated glue follow the conventions of
-- docs/scripts.md. Namespaces are handled by the generator's own hook; the rest is rewritten once the output is
-- complete, bind function by bind function, and output that cannot be rewritten fails the build, naming the function.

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
    p.code = string.gsub(p.code, "(Array%s*%*%s*[%w_]+)%s*/%*%s*of%s+([%w_:]+)%s*%*/", function(parameter, kind)
        return parameter .. "__of__" .. string.gsub(kind, "::", "__")
    end)
    local declarations = {}
    for alias, native in pairs(aliases) do
        declarations[table.getn(declarations) + 1] = "typedef " .. native .. " " .. alias .. ";\n"
    end
    table.sort(declarations)
    p.code = table.concat(declarations) .. string.gsub(p.code, "std::([%w_]+_t)%f[^%w_]", "%1")
end

-- Namespaces register nothing of their own: their classes are global, named without the namespace.
local namespaces = {engine = true}
function classNamespace:register(pre)
    namespaces[self.name] = true
    push(self)
    local i = 1
    while self[i] do
        self[i]:register((pre or "") .. " ")
        i = i + 1
    end
    pop()
end

local parts = {}
local write_out = write
function write(...)
    for _, value in ipairs({...}) do parts[table.getn(parts) + 1] = tostring(value) end
end

local package_name
local function refuse(where, why)
    io.stderr:write("cmake/glue.lua: cannot rewrite " .. where .. " of package " .. package_name .. ": " .. why .. "\n")
    os.exit(1)
end

-- The output as lines, and the bind functions in it: `static int NAME(lua_State* tolua_S)`, its brace and body, up to
-- the line that closes it.
local function lines_of(text)
    local lines = {}
    if string.sub(text, -1) ~= "\n" then text = text .. "\n" end
    for line in string.gfind(text, "([^\n]*)\n") do lines[table.getn(lines) + 1] = line end
    return lines
end

local function each_function(lines, rewrite)
    local out, i = {}, 1
    while lines[i] do
        local name = string.match(lines[i], "^static%s+int%s+([%w_]+)%s*%(%s*lua_State%s*%*%s*tolua_S%s*%)%s*$")
        local last = i
        if name and string.match(lines[i + 1] or "", "^{%s*$") then
            last = i + 1
            while lines[last] and not string.match(lines[last], "^}%s*$") do last = last + 1 end
            if not lines[last] then refuse(name, "its body does not end") end
            local body = {}
            for j = i, last do body[table.getn(body) + 1] = lines[j] end
            body = rewrite(name, body)
            for j = 1, table.getn(body) do out[table.getn(out) + 1] = body[j] end
        else
            out[table.getn(out) + 1] = lines[i]
        end
        i = last + 1
    end
    return out
end

local function is_accessor(name) return string.find(name, "^tolua_[gs]et_") ~= nil end
local function is_method(body) return string.find(table.concat(body, "\n"), "[%*%s]self%s*=%s*%(") ~= nil end

-- Argument tests that refuse nil and destroyed objects; a method's object keeps the library's 'self' error.
local function strict_arguments(name, body)
    if is_accessor(name) then return body end
    local method = is_method(body)
    for i, line in ipairs(body) do
        line = string.gsub(line, "tolua_isusertype%s*%(%s*tolua_S%s*,%s*(%d+)%s*,", function(index)
            if method and index == "1" then return nil end
            return "tarv_isobject(tolua_S," .. index .. ","
        end)
        body[i] = string.gsub(line, "tolua_isstring%s*%(%s*tolua_S%s*,", "tarv_isstring(tolua_S,")
    end
    return body
end

-- An array that the function reads as objects of one class is declared with it after its name, `Array* souls /*of
-- SoulInfo*/`: an array holding any other is the function's argument error, since the native side would take it for
-- one. The package names the parameter `souls__of__SoulInfo` (namespaces written with two underscores).
local function typed_arrays(name, body)
    local element = {}
    for _, line in ipairs(body) do
        local kind, index = string.match(line, "^%s*[%w_:]*Array%s*%*%s*[%w_]-__of__([%w_]+)%s*=%s*%(%(.-%)%s*tolua_tousertype%s*%(%s*tolua_S%s*,%s*(%d+)")
        if kind then element[index] = string.gsub(kind, "__", "::") end
    end
    for i, line in ipairs(body) do
        body[i] = string.gsub(line, "tarv_isobject%(tolua_S,(%d+),\"[%w_:]*Array\",", function(index)
            local kind = element[index]
            if not kind then return nil end
            return "tarv_isarrayof<" .. kind .. ">(tolua_S," .. index .. ",\"Array of " .. kind .. "\","
        end)
    end
    return body
end

-- A number for an integer or an enumeration is tested for what it must be before anything is converted: a finite
-- number within the integer's range, or the value of one of the enumerators. Floats take any number.
local integers = {}
for _, integer in ipairs({"int", "unsigned int", "unsigned", "char", "signed char", "unsigned char", "short",
                          "unsigned short", "long", "unsigned long", "long long", "unsigned long long"}) do
    integers[integer] = true
end
local floats = {float = true, double = true}

local function enumerators(name, ctype)
    local enum = global_enums[ctype]
    if not enum then refuse(name, "it converts a number to " .. ctype .. ", which is no enumeration it knows") end
    local scope = string.match(ctype, "^(.*::)[^:]+$") or ""
    local values = {}
    local i = 1
    while enum[i] do
        values[i] = "(long long)" .. scope .. enum[i]
        i = i + 1
    end
    return "{" .. table.concat(values, ",") .. "}"
end

-- An enumeration's in-out value, which the function gives back, is only tested as the int it passes as.
local function checked_numbers(name, body)
    local tests, text = {}, table.concat(body, "\n")
    for i, line in ipairs(body) do
        local variable = string.match(line, "^%s*[%w_:]+%s+([%w_]+)%s*=%s*%(%(")
        local inout = variable and string.find(text, "tolua_pushnumber(tolua_S,(lua_Number)" .. variable .. ");", 1, true)
        line = string.gsub(line, "%(%(%s*([^()]-)%s*%)%s*%(int%)%s*tolua_tonumber%s*%(%s*tolua_S%s*,%s*(%d+)%s*,",
            function(ctype, index)
                if inout then
                    tests[index] = "tarv_isinteger<int>(tolua_S," .. index .. ","
                else
                    tests[index] = "tarv_isenumerator(tolua_S," .. index .. "," .. enumerators(name, ctype) .. ","
                end
                tests[index .. "type"] = ctype
                return "((" .. ctype .. ") (int) tolua_tonumber(tolua_S," .. index .. ","
            end)
        line = string.gsub(line, "%(%(%s*([^()]-)%s*%)%s*tolua_tonumber%s*%(%s*tolua_S%s*,%s*(%d+)%s*,",
            function(ctype, index)
                ctype = string.gsub(ctype, "%s+", " ")
                if floats[ctype] then return nil end
                if not integers[ctype] then refuse(name, "it converts a number to " .. ctype) end
                tests[index] = "tarv_isinteger<" .. ctype .. ">(tolua_S," .. index .. ","
                tests[index .. "type"] = ctype
                return "(tarv_tointeger<" .. ctype .. ">(tolua_S," .. index .. ","
            end)
        body[i] = line
    end
    for i, line in ipairs(body) do
        body[i] = string.gsub(line, "tolua_isnumber%s*%(%s*tolua_S%s*,%s*(%d+)%s*,%s*(%d)%s*,%s*&tolua_err%s*%)",
            function(index, def)
                if not tests[index] then return nil end
                return tests[index] .. def .. ",&tolua_err,\"" .. tests[index .. "type"] .. "\")"
            end)
    end
    return body
end

-- The engine's structures come back as copies of the script's own: a reference that a function returns, or a field,
-- points into an owner that nothing keeps alive.
local structures = {
    Point = true, Size = true, Rect = true, AffineTransform = true, Color3B = true, Color4B = true, Color4F = true,
}
local push_pattern = '^(%s*)tolua_pushusertype%s*%(%s*tolua_S%s*,%s*%(void%*%)%s*&%s*(.-)%s*,%s*"([^"]+)"%s*%)%s*;%s*$'

local function copy_lines(indent, plain, value)
    return {
        indent .. "void* tolua_obj = Mtolua_new((" .. plain .. ")(" .. value .. "));",
        indent .. 'tolua_pushusertype(tolua_S,tolua_obj,"' .. plain .. '");',
        indent .. "tolua_register_gc(tolua_S,lua_gettop(tolua_S));",
    }
end

local function copy_structures(name, body)
    local out, i = {}, 1
    while body[i] do
        local indent, declared, call = string.match(body[i], "^(%s*)(.-)%s*&%s*tolua_ret%s*=%s*%b()%s*(.-)%s*;%s*$")
        local plain = declared and string.gsub(declared, "^const%s+", "")
        local field_indent, field, ctype = string.match(body[i], push_pattern)
        local field_plain = ctype and string.gsub(ctype, "^const%s+", "")
        if plain and structures[plain] then
            local _, pushed = string.match(body[i + 1] or "", push_pattern)
            if pushed ~= "tolua_ret" then refuse(name, "its reference result is not pushed where it is made") end
            for _, line in ipairs(copy_lines(indent, plain, call)) do out[table.getn(out) + 1] = line end
            i = i + 2
        elseif field_plain and structures[field_plain] and is_accessor(name) then
            if not string.find(field, "^self%s*%->") then refuse(name, "it pushes the address of " .. field) end
            for _, line in ipairs(copy_lines(field_indent, field_plain, field)) do out[table.getn(out) + 1] = line end
            i = i + 1
        else
            if field_plain and structures[field_plain] then refuse(name, "it pushes the address of " .. field) end
            out[table.getn(out) + 1] = body[i]
            i = i + 1
        end
    end
    return out
end

-- What the library would do, done the conventions' way.
local renames = {
    {"tolua_pushusertype%s*%(%s*tolua_S%s*,%s*%(void%*%)%s*static_cast<", "tarv_pushbaseview(tolua_S,(void*)static_cast<"},
    {"tolua_pushusertype%s*%(", "tarv_pushusertype("},
    {"tolua_register_gc%s*%(", "tarv_register_gc("},
    {"tolua_tostring%s*%(", "tarv_tostring("},
    {"%*%(%(LUA_FUNCTION%*%)%s*tarv_tofunction", "((LUA_FUNCTION) tarv_tofunction"},
}
local function rename(name, body)
    -- A collector destroys the value being collected; `delete` first voids the script's value, which must be its own.
    local destroy = string.find(name, "^tolua_collect_") and "tarv_collect(self)" or "tarv_delete(tolua_S,self)"
    for i, line in ipairs(body) do
        for _, pair in ipairs(renames) do line = string.gsub(line, pair[1], pair[2]) end
        line = string.gsub(line, "Mtolua_delete%s*%(%s*self%s*%)", destroy)
        if string.find(line, "tolua_pushusertype_and_takeownership", 1, true) then
            refuse(name, "it hands ownership over in a way the conventions do not know")
        end
        body[i] = line
    end
    return body
end

-- What `new` and `new_local` make is initialised; what `new` makes is the script's to delete, or to hand to the
-- collector.
local function mark_new(name, body)
    local local_new = string.find(name, "_new%d+_local$")
    if not string.find(name, "_new%d+$") and not local_new then return body end
    local out, marked = {}, false
    for _, line in ipairs(body) do
        out[table.getn(out) + 1] = line
        local made = string.match(line, "^(%s*)[%w_:<>]+%*%s*tolua_ret%s*=%s*%b()%s*Mtolua_new")
        if made then out[table.getn(out) + 1] = made .. "tarv_initialise(tolua_ret);" end
        local indent = string.match(line, "^(%s*)tolua_pushusertype%s*%(%s*tolua_S%s*,%s*%(void%*%)%s*tolua_ret%s*,")
        if indent and not local_new then
            out[table.getn(out) + 1] = indent .. "tarv_made(tolua_S,lua_gettop(tolua_S));"
            marked = true
        end
    end
    if not marked and not local_new then refuse(name, "it does not push what it makes") end
    return out
end

-- `init` makes a value anew: only one that the script made may be, since what the game holds is in use, and values
-- that scripts have of its parts would point into what it replaces.
local function init_made(name, body)
    for i, line in ipairs(body) do
        local indent = string.match(line, "^(%s*)if%s*%(!self%)%s*tolua_error%(tolua_S,\"invalid 'self' in function 'init'\"")
        if indent then body[i] = line .. "\n" .. indent .. 'tarv_madeonly(tolua_S,"init");' end
    end
    return body
end

-- A list that a function of an object gives may be one the object holds, read by its code as objects of one class: a
-- script is given a copy, so that what it adds, removes or clears changes only its own. What `create` makes is new.
local function given_list(name, line)
    if string.find(name, "_create%d+$") then return nil end
    return string.match(line, "^%s*([%w_]+)%*%s*tolua_ret%s*=%s*%(%s*[%w_]+%s*%*%s*%)")
end
local lists = {Array = true, Dictionary = true}

local function given_lists(name, body)
    local given
    for i, line in ipairs(body) do
        local kind = given_list(name, line)
        if kind and lists[kind] then given = kind end
        local indent = given and string.match(line, '^(%s*)tarv_pushusertype%(tolua_S,%(void%*%)tolua_ret,"' .. (given or "") .. '"%);%s*$')
        if indent then
            body[i] = indent .. "tarv_pushgiven(tolua_S,tolua_ret);"
            given = nil
        end
    end
    if given then refuse(name, "the " .. given .. " it gives is not pushed where it is got") end
    return body
end

-- What a function makes is pushed and registered in one protected step: either may fail at the scripts' heap
-- limit, and the error then frees what was made instead of leaving it.
local function own_made(name, body)
    local out, made, i = {}, nil, 1
    while body[i] do
        local line = body[i]
        local ctype = string.match(line, "^%s*void%*%s*tolua_obj%s*=%s*Mtolua_new%s*%(%((.-)%)%(")
        if ctype then made = {ctype = ctype, value = "tolua_obj", cast = "static_cast<" .. ctype .. "*>(tolua_obj)"} end
        ctype = string.match(line, "^%s*([%w_:<>]+)%*%s*tolua_ret%s*=%s*%b()%s*Mtolua_new")
        if ctype then made = {ctype = ctype, value = "(void*)tolua_ret", cast = "tolua_ret"} end
        local indent, value, type = string.match(line, '^(%s*)tarv_pushusertype%(tolua_S,(.-),"([^"]+)"%);%s*$')
        local held = body[i + 1] and (string.find(body[i + 1], "^%s*tarv_register_gc%(tolua_S,lua_gettop%(tolua_S%)%);")
            and "true" or string.find(body[i + 1], "^%s*tarv_made%(tolua_S,lua_gettop%(tolua_S%)%);") and "false")
        if made and value == made.value and held then
            out[table.getn(out) + 1] = indent .. "tarv_pushmade(tolua_S," .. made.cast .. ',"' .. type .. '",' .. held .. ");"
            made = nil
            i = i + 2
        else
            out[table.getn(out) + 1] = line
            i = i + 1
        end
    end
    if made then refuse(name, "what it makes is not pushed and registered where it is made") end
    return out
end

local function collectors(text)
    local found = {}
    for ctype, collector in pairs(_collect) do
        local at = string.find(text, "static int " .. collector .. " (", 1, true)
        if at then found[table.getn(found) + 1] = {at = at, ctype = ctype, collector = collector} end
    end
    table.sort(found, function(a, b) return a.at < b.at end)
    local calls = {}
    for _, entry in ipairs(found) do
        calls[table.getn(calls) + 1] = '  tarv_setcollector(tolua_S,"' .. entry.ctype .. '",' .. entry.collector .. ');\n'
    end
    return table.concat(calls)
end

-- Values are stored as the address of their class; read as its first base, that must be the same address.
local function base_checks(text)
    local calls = {}
    local pattern = 'tolua_cclass%s*%(%s*tolua_S%s*,%s*"[^"]*"%s*,%s*"([^"]+)"%s*,%s*"([^"]+)"%s*,'
    for ctype, base in string.gfind(text, pattern) do
        calls[table.getn(calls) + 1] = "  tarv_checkbase<" .. ctype .. ", " .. base .. '>("' .. ctype .. '");\n'
    end
    return table.concat(calls)
end

-- Every class of engine objects tells a cast how to test an object for it.
local function class_tests(text)
    local calls = {}
    for ctype in string.gfind(text, 'tolua_cclass%s*%(%s*tolua_S%s*,%s*"[^"]*"%s*,%s*"([^"]+)"') do
        calls[table.getn(calls) + 1] = "  tarv_declareclass<" .. ctype .. '>("' .. ctype .. '");\n'
    end
    return table.concat(calls)
end

-- A base that this package binds as no class is declared before any class, as the engine object it may be, so that
-- the classes derived from it are pushed as engine objects and voided with them.
local function external_bases(text)
    local bound, bases, seen = {}, {}, {}
    local pattern = 'tolua_cclass%s*%(%s*tolua_S%s*,%s*"[^"]*"%s*,%s*"([^"]+)"%s*,%s*"([^"]*)"%s*,'
    for ctype in string.gfind(text, pattern) do bound[ctype] = true end
    for _, base in string.gfind(text, pattern) do
        if base ~= "" and not bound[base] and not seen[base] then
            seen[base] = true
            bases[table.getn(bases) + 1] = "  tarv_declarebase<" .. base .. '>(tolua_S,"' .. base .. '");'
        end
    end
    return bases
end

local function declare_bases(lines, bases)
    for i, line in ipairs(lines) do
        if string.find(line, "^%s*tolua_reg_types%s*%(%s*tolua_S%s*%)%s*;%s*$") then
            for j = table.getn(bases), 1, -1 do table.insert(lines, i + 1, bases[j]) end
            return lines
        end
    end
    refuse("tolua_" .. package_name .. "_open", "it does not declare its types")
end

-- Type names lose the namespaces that register nothing; identifiers of the C++ code keep them.
local function drop_namespaces(text)
    return (string.gsub(text, '"([^"\n]*)"', function(literal)
        return '"' .. string.gsub(literal, "([%w_]+)::", function(name)
            if namespaces[name] then return "" end
        end) .. '"'
    end))
end

-- The open function ends by setting the collectors, checking the bases, declaring the class tests and guarding the
-- class events.
local function close_module(lines, additions)
    local opener = "^TOLUA_API%s+int%s+tolua_" .. package_name .. "_open%s*%b()%s*$"
    for i, line in ipairs(lines) do
        if string.find(line, opener) then
            local last = i
            while lines[last] and not string.match(lines[last], "^}%s*$") do last = last + 1 end
            if not lines[last] or not string.match(lines[last - 1], "^%s*return%s+1%s*;%s*$") then break end
            table.insert(lines, last - 1, additions)
            return lines
        end
    end
    refuse("tolua_" .. package_name .. "_open", "it does not end in its 'return 1;'")
end

-- The signatures of the registered functions, one a line: the dotted Lua name, then for each overload, from the one
-- tried first, what it takes after a tab: "self:T" or "class:T" first, then "object:T", "integer", "enum", "number",
-- "string", "boolean" or "function", with "?" for what may be left out. The misuse trial calls each with them.
local tests = {
    {"tolua_isusertype%(tolua_S,(%d+),\"([^\"]+)\",(%d)", "self"},
    {"tolua_isusertable%(tolua_S,(%d+),\"([^\"]+)\",(%d)", "class"},
    {"tarv_isobject%(tolua_S,(%d+),\"([^\"]+)\",(%d)", "object"},
    {"tarv_isarrayof<[^>]+>%(tolua_S,(%d+),\"(Array) of [^\"]+\",(%d)", "object"},
    {"tarv_isinteger<[^>]+>%(tolua_S,(%d+),()(%d)", "integer"},
    {"tarv_isenumerator%(tolua_S,(%d+),%b{},()(%d)", "enum"},
    {"tolua_isnumber%(tolua_S,(%d+),()(%d)", "number"},
    {"tolua_iscppstring%(tolua_S,(%d+),()(%d)", "string"},
    {"tarv_isstring%(tolua_S,(%d+),()(%d)", "string"},
    {"tolua_isboolean%(tolua_S,(%d+),()(%d)", "boolean"},
    {"tarv_isfunction%(tolua_S,(%d+),\"LUA_FUNCTION\",(%d)", "function", true},
}

local function signature_of(body)
    local params = {}
    for _, line in ipairs(body) do
        if string.find(line, "tolua_tousertype") or string.find(line, "tolua_tonumber") then break end
        for _, test in ipairs(tests) do
            local index, ctype, def
            if test[3] then
                index, def = string.match(line, test[1])
            else
                index, ctype, def = string.match(line, test[1])
            end
            if index and not params[tonumber(index)] then
                local kind = test[2]
                if type(ctype) == "string" then kind = kind .. ":" .. string.gsub(ctype, "^const ", "") end
                params[tonumber(index)] = kind .. (def == "1" and "?" or "")
            end
        end
    end
    local words = {}
    local i = 1
    while params[i] do
        words[i] = params[i]
        i = i + 1
    end
    return table.concat(words, " ")
end

-- With them, the functions that give a list, one a line: the dotted name and what it gives, "Array" or "Dictionary".
local function signatures(text)
    local bodies, fallbacks, gives = {}, {}, {}
    each_function(lines_of(text), function(name, body)
        if not is_accessor(name) then
            bodies[name] = signature_of(body)
            for _, line in ipairs(body) do
                local earlier = string.match(line, "^%s*return%s+(tolua_[%w_]+)%(tolua_S%);")
                if earlier then fallbacks[name] = earlier end
                local kind = given_list(name, line)
                if kind and lists[kind] then gives[name] = kind end
            end
        end
        return body
    end)
    local out, given, scopes, opened = {}, {}, {}, ""
    for _, line in ipairs(lines_of(text)) do
        local class = string.match(line, '^%s*tolua_cclass%(tolua_S,"([^"]+)"')
        local function_name, cfunction = string.match(line, '^%s*tolua_function%(tolua_S,"([^"]+)",([%w_]+)%);')
        local scope = scopes[table.getn(scopes)] or ""
        if class then
            opened = class
        elseif string.find(line, "^%s*tolua_beginmodule%(") then
            local name = string.find(line, "NULL") and "" or opened
            scopes[table.getn(scopes) + 1] = (scope ~= "" and name ~= "") and (scope .. "." .. name) or (scope .. name)
            opened = ""
        elseif string.find(line, "^%s*tolua_endmodule%(") then
            scopes[table.getn(scopes)] = nil
        elseif function_name and bodies[cfunction] then
            local overloads, kind = {}, nil
            local at = cfunction
            while at do
                overloads[table.getn(overloads) + 1] = bodies[at] or ""
                kind = kind or gives[at]
                at = fallbacks[at]
            end
            local path = scope ~= "" and (scope .. "." .. function_name) or function_name
            out[table.getn(out) + 1] = path .. "\t" .. table.concat(overloads, "\t") .. "\n"
            if kind then given[table.getn(given) + 1] = path .. "\t" .. kind .. "\n" end
        end
    end
    return table.concat(out), table.concat(given)
end

function post_output_hook(package)
    package_name = package.name
    local text = string.gsub(table.concat(parts), "\n%*%* Generated automatically by [^\n]*", "")
    text = string.gsub(text, '#include "tolua%+%+.h"\n', '%0#include "engine/script/Glue.h"\n', 1)
    local lines = each_function(lines_of(text), function(name, body)
        return own_made(name, given_lists(name, rename(name, init_made(name, mark_new(name, copy_structures(name,
            typed_arrays(name, strict_arguments(name, checked_numbers(name, body)))))))))
    end)
    text = table.concat(lines, "\n") .. "\n"
    local additions = collectors(text) .. base_checks(text) .. class_tests(text) .. "  tarv_guardclasses(tolua_S);"
    lines = declare_bases(close_module(lines_of(text), additions), external_bases(text))
    text = drop_namespaces(table.concat(lines, "\n") .. "\n")
    write_out(text)
    local path = os.getenv("TARV_GLUE_SIGNATURES") or ""
    local all, given = signatures(text)
    for _, written in ipairs({{path, all}, {string.gsub(path, "%.signatures$", ".lists"), given}}) do
        local file = string.find(path, "%.signatures$") and io.open(written[1], "w")
        if not file then refuse("the signatures", "TARV_GLUE_SIGNATURES names no NAME.signatures it can write") end
        file:write(written[2])
        file:close()
    end
end

-- The generator reports errors and still succeeds: make them fail the build.
local report_error = tolua_error
function tolua_error(message, f)
    report_error(message, f)
    os.exit(1)
end
