-- All state, in one file. A request changes it entirely or not at all.
-- It is a tree: a table that is stored in two places comes back as two tables, so refer to things by id.
local store = {}

local FILE = "world.lua"
local saved = shell.readFile(shell.dataFolder, FILE) or "{}"
local world

-- Keys in the order of `lists.keys`, numbers before texts, found without a comparison in Lua: a sequence as it
-- stands, and the rest sorted by type.
local function orderedKeys(map)
    local count, length = 0, #map
    for _ in pairs(map) do count = count + 1 end
    for index = 1, count == length and length or 0 do
        if map[index] == nil then length = -1 end
    end
    if count == length then
        local keys = {}
        for index = 1, length do keys[index] = index end
        return keys
    end
    local numbers, texts = {}, {}
    for key in pairs(map) do
        local kind = type(key)
        if kind == "number" then
            numbers[#numbers + 1] = key
        elseif kind == "string" then
            texts[#texts + 1] = key
        else
            return lists.keys(map)
        end
    end
    table.sort(numbers)
    table.sort(texts)
    for _, key in ipairs(texts) do numbers[#numbers + 1] = key end
    return numbers
end

-- Appends the value's text to `parts`: the whole state is written after every request, so it is built in one go.
local function write(value, parts)
    local kind = type(value)
    if kind == "string" then
        parts[#parts + 1] = ("%q"):format(value)
    elseif kind == "boolean" then
        parts[#parts + 1] = tostring(value)
    elseif kind == "number" then
        assert(math.abs(value) < math.huge, "cannot store " .. value)
        parts[#parts + 1] = ("%.17g"):format(value)
    else
        parts[#parts + 1] = "{"
        for index, key in ipairs(orderedKeys(value)) do
            parts[#parts + 1] = index == 1 and "[" or ",["
            write(key, parts)
            parts[#parts + 1] = "]="
            write(value[key], parts)
        end
        parts[#parts + 1] = "}"
    end
end

local function serialise(value)
    local parts = {}
    write(value, parts)
    return table.concat(parts)
end

function store.rollBack()
    local chunk = load("return " .. saved, FILE, "t", {})
    local ok, value = pcall(chunk)
    if not ok or type(value) ~= "table" then error(shell.dataFolder .. FILE .. " is damaged; move it away to start anew", 0) end
    world = value
end

function store.commit()
    local text = serialise(world)
    if text == saved then return end
    assert(shell.writeFile(shell.dataFolder, FILE, text), "cannot write " .. shell.dataFolder .. FILE)
    saved = text
end

-- A table that all players share, which `fill(table)` sets up on first use. Ask again in each request.
function store.section(name, fill)
    if not world[name] then
        world[name] = {}
        if fill then fill(world[name]) end
    end
    return world[name]
end

-- The next id of that kind, counting from `first` or 1.
function store.newId(kind, first)
    local ids = store.section("ids")
    ids[kind] = ids[kind] and ids[kind] + 1 or first or 1
    return ids[kind]
end

store.rollBack()
return store
