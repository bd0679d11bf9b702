-- All state, in one file. A request changes it entirely or not at all.
-- It is a tree: a table that is stored in two places comes back as two tables, so refer to things by id.
local store = {}

local FILE = "world.lua"
local saved = shell.readFile(shell.dataFolder, FILE) or "{}"
local world

local function serialise(value)
    if type(value) == "string" then return ("%q"):format(value) end
    if type(value) == "boolean" then return tostring(value) end
    if type(value) == "number" then
        assert(math.abs(value) < math.huge, "cannot store " .. value)
        return ("%.17g"):format(value)
    end
    local members = lists.map(value, function(member, key) return "[" .. serialise(key) .. "]=" .. serialise(member) end)
    return "{" .. table.concat(members, ",") .. "}"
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
