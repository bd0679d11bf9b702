local json = { null = shell.cjson.null }

local Object = {}

-- Marks a table that must be written as an object although it is empty or has the keys 1 to n.
function json.object(map)
    return setmetatable(map or {}, Object)
end

-- Nil for a text that is not JSON.
function json.decode(text)
    local ok, value = pcall(shell.cjson.decode, text)
    if ok then return value end
end

local function quote(text)
    return '"' .. text:gsub('[%c"\\]', function(byte) return ("\\u%04x"):format(byte:byte()) end) .. '"'
end

local function isArray(map)
    local count = 0
    for _ in pairs(map) do count = count + 1 end
    for index = 1, count do
        if map[index] == nil then return false end
    end
    return getmetatable(map) ~= Object
end

-- Members are in order, and whole numbers keep all their digits.
function json.encode(value)
    if value == nil or value == json.null then return "null" end
    if type(value) == "boolean" then return tostring(value) end
    if type(value) == "string" then return quote(value) end
    if type(value) == "number" then
        assert(math.abs(value) < math.huge, "JSON has no such number")
        return (value % 1 == 0 and "%.0f" or "%.14g"):format(value)
    end
    if isArray(value) then return "[" .. table.concat(lists.map(value, json.encode), ",") .. "]" end
    local members = lists.map(value, function(member, key) return quote(tostring(key)) .. ":" .. json.encode(member) end)
    return "{" .. table.concat(members, ",") .. "}"
end

return json
