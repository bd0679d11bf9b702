-- The misuse trial, run in the game's own script state. Every function of the binding list is called with sound values
-- in every place but one, and each kind of wild value in that one: nil, every other Lua type, a value of every other
-- class, a void value, the object itself and its parent where a node is taken, an array of a node, NaN, the infinities, -1, 2^31, 2^53, a
-- text of a megabyte and a number that names no enumerator. Sound values are what the classes make and what the
-- game's getters give.
--
-- Given by the host, as `...`: `signatures` (dotted name to the signatures of its overloads, as the glue's lists write
-- them), `listed` (the dotted names of the api lists), `apart` (dotted name to why it is left out of this game: it
-- ends or leaves the game, or it was found at fault), `only` (nil, or the one dotted name to call), `classes` (which of the other classes' values a call is given: "all",
-- or a share, as {part =, parts =}), `plain` (a plain userdata), and the host's `seconds()`, `keep(value)` and `at(text)`: a clock, a hold on an
-- engine object for the trial's life, and what the trial does now, which the host names if the game crashes or hangs.
-- Gives the trial, whose `step(seconds)` makes calls for about that long and gives true once all are made.
local options = ...
local signatures, listed, apart, only = options.signatures, options.listed, options.apart, options.only
local seconds, keep, at = options.seconds, options.keep, options.at

local trial = {calls = 0, reached = {}, keep = keep}

local function find(path)
    local value = _G
    for part in string.gmatch(path, "[^.]+") do
        if type(value) ~= "table" then return nil end
        value = rawget(value, part)
    end
    return value
end
-- ".call" keeps its dot: "Point..call".
local function split(path)
    local owner, name = string.match(path, "^(.-)%.(%.?[^.]+)$")
    if not owner then return nil, path end
    return owner, name
end

local function void(value)
    local kind = tolua.type(value)
    return kind == nil or kind == "nil" or tolua.cast(value, kind) == nil
end
local function isa(value, class)
    return type(value) == "userdata" and not void(value) and tolua.cast(value, class) ~= nil
end

-- Sound values, by their type: a few of each, made or given.
local pool, pooled, types = {}, {}, {}
local function add(value)
    if type(value) ~= "userdata" or pooled[value] or void(value) then return end
    local kind = tolua.type(value)
    pool[kind] = pool[kind] or {}
    if #pool[kind] >= 2 then return end
    if #pool[kind] == 0 then types[#types + 1] = kind end
    pooled[value] = true
    pool[kind][#pool[kind] + 1] = value
    keep(value)
end
local function sound(class)
    for _, value in ipairs(pool[class] or {}) do
        if not void(value) then return value end
    end
    for _, kind in ipairs(types) do
        for _, value in ipairs(pool[kind]) do
            if isa(value, class) then return value end
        end
    end
end

-- The signatures as lists of words: the leading "self:T", "class:T" or "class", then the parameters.
local entries = {}
for path in pairs(listed) do
    local parsed = {}
    for _, text in ipairs(signatures[path] or {}) do
        local words = {}
        for word in string.gmatch(text, "%S+") do words[#words + 1] = word end
        parsed[#parsed + 1] = words
    end
    entries[#entries + 1] = {path = path, overloads = parsed}
end
table.sort(entries, function(a, b) return a.path < b.path end)

local function leading(words)
    local first = words[1] or ""
    local kind, class = string.match(first, "^(%a+):?([%w_.]*)$")
    if kind == "self" or kind == "class" then return kind, class end
end

local function callable(entry)
    local owner, name = split(entry.path)
    local holder = owner and find(owner) or _G
    return type(holder) == "table" and rawget(holder, name), holder
end

-- Calls every maker and getter that takes nothing, with the values pooled so far, and pools what they give.
local function harvest()
    for _, class in pairs({"Node", "Sprite", "Layer", "Point", "Size", "Rect", "Color3B", "Array", "Dictionary"}) do
        for _, arguments in ipairs({{}, {1}, {1, 1}, {1, 1, 1}, {1, 1, 1, 1}}) do
            local table = find(class)
            if type(table) == "table" and rawget(table, "new_local") then
                local ok, value = pcall(rawget(table, "new_local"), table, unpack(arguments))
                if ok then add(value) end
            end
        end
    end
    for _, entry in ipairs(entries) do
        local f, holder = callable(entry)
        local _, name = split(entry.path)
        local giving = string.find(name, "^get") or string.find(name, "^create") or string.find(name, "^shared")
            or name == "new_local"
        if type(f) == "function" and giving and not apart[entry.path] then
            for _, words in ipairs(entry.overloads) do
                local kind, class = leading(words)
                local receivers = {}
                if kind == "class" then
                    receivers = {holder}
                elseif kind == "self" then
                    receivers = pool[class] or {}
                end
                local arguments = {}
                for i = 2, #words do arguments[#arguments + 1] = ({integer = 1, number = 1, enum = 0})[words[i]] end
                if #arguments == #words - 1 then
                    for _, receiver in ipairs(receivers) do
                        at("harvest " .. entry.path)
                        local results = {pcall(f, receiver, unpack(arguments))}
                        if results[1] then
                            for i = 2, table.maxn(results) do add(results[i]) end
                        end
                    end
                end
            end
        end
    end
end

-- A megabyte of text; a void value of a structure and one of an engine object; a coroutine and a plain userdata.
local megabyte = string.rep("m", 2 ^ 20)
local function voided(class)
    local value = find(class):new()
    value:delete()
    return value
end
local plain = options.plain

local wilds = {
    {"nil", function() return nil end}, {"true", function() return true end}, {"false", function() return false end},
    {"a table", function() return {} end}, {"a function", function() return print end},
    {"a coroutine", function() return coroutine.create(print) end}, {"a plain userdata", function() return plain end},
    {"an empty text", function() return "" end}, {"a text of a megabyte", function() return megabyte end},
    {"NaN", function() return 0 / 0 end}, {"infinity", function() return 1 / 0 end},
    {"minus infinity", function() return -1 / 0 end}, {"-1", function() return -1 end},
    {"2^31", function() return 2 ^ 31 end}, {"2^53", function() return 2 ^ 53 end},
    {"a number that names no enumerator", function() return 7777 end},
    {"a void structure", function() return voided("Point") end},
    {"a void engine object", function() return voided("DTableView") end},
}

local function soundArgument(word, receiver)
    local kind, class = string.match(word, "^(%a+):?([%w_.]*)%??$")
    if kind == "integer" or kind == "number" then return 1 end
    if kind == "enum" then return 0 end
    if kind == "string" then return "trial" end
    if kind == "boolean" then return true end
    if kind == "function" then return function() end end
    if kind == "object" then
        -- An array that the script fills itself, so that what the game reads in it is of the kind it expects.
        if class == "Array" then return Array:create() end
        if isa(receiver, class) and class ~= "Node" then return receiver end
        return sound(class)
    end
end

-- The wild values of one place: every kind, then a value of each other class, then the receiver and its parent.
local function wildsFor(word, receiver)
    local values = {}
    for _, wild in ipairs(wilds) do values[#values + 1] = {wild[1], wild[2]()} end
    local class = string.match(word, "^%a+:([%w_.]+)")
    -- An array of an object of another kind, where the function may read its objects as its own.
    if class == "Array" then
        local array = Array:create()
        array:addObject(Node:create())
        values[#values + 1] = {"an array of a node", array}
    end
    for index, kind in ipairs(types) do
        local share = options.classes
        local chosen = share == "all" or index % share.parts == share.part
        local value = sound(kind)
        if chosen and value and not (class and isa(value, class)) then values[#values + 1] = {"a " .. kind, value} end
    end
    if class and isa(receiver, "Node") and (class == "Node" or isa(receiver, class)) then
        values[#values + 1] = {"the node itself", receiver}
        local ok, parent = pcall(receiver.getParent, receiver)
        if ok and parent == nil then
            parent = Node:create()
            keep(parent)
            pcall(parent.addChild, parent, receiver)
            ok, parent = pcall(receiver.getParent, receiver)
        end
        if ok and parent then values[#values + 1] = {"its parent", parent} end
    end
    return values
end

-- The calls of one function, made as they are needed: its sound call, then each place made wild in turn.
local function callsOf(entry)
    local f, holder = callable(entry)
    local calls = {}
    if type(f) ~= "function" then return calls end
    local overloads = #entry.overloads > 0 and entry.overloads or {{"?", "?", "?"}}
    for _, words in ipairs(overloads) do
        local kind, class = leading(words)
        local receiver
        if kind == "class" then
            receiver = holder
        elseif kind == "self" then
            receiver = sound(class)
        end
        local sounds = {n = #words}
        if kind then sounds[1] = receiver end
        local first = kind and 2 or 1
        for i = first, #words do sounds[i] = soundArgument(words[i], receiver) end
        calls[#calls + 1] = {what = "sound", arguments = sounds}
        for place = 1, #words + 1 do
            local word = words[place] or "none"
            for _, wild in ipairs(wildsFor(word, receiver)) do
                local arguments = {n = math.max(#words, place)}
                for i = 1, #words do arguments[i] = sounds[i] end
                arguments[place] = wild[2]
                calls[#calls + 1] = {what = "argument " .. place .. " " .. wild[1], arguments = arguments}
            end
        end
    end
    return calls, f
end

local cursor, pending, pendingAt, current = 0, nil, 1, nil
local made = {}
local harvested = 0

-- Makes calls for about `budget` seconds; true once every function has had all of its calls.
function trial.step(budget)
    -- Two rounds of sound values first, a step each, so that a step stays short.
    if harvested < 2 then
        harvest()
        harvested = harvested + 1
        return false
    end
    local start = seconds()
    while seconds() - start < budget do
        if not pending or pendingAt > #pending then
            cursor = cursor + 1
            current = entries[cursor]
            if not current then return true end
            at("function " .. current.path)
            pending, pendingAt = nil, 1
            if (only == nil or only == current.path) and not (apart[current.path] and only ~= current.path) then
                pending, trial.f = callsOf(current)
                current.made = select(2, split(current.path)) == "new"
            end
            pending = pending or {}
        end
        local call = pending[pendingAt]
        if call then
            pendingAt = pendingAt + 1
            at(current.path .. ", " .. call.what)
            trial.calls = trial.calls + 1
            trial.reached[current.path] = true
            local results = {pcall(trial.f, unpack(call.arguments, 1, call.arguments.n))}
            -- What `new` makes is the trial's own to delete.
            if results[1] and current.made then
                for i = 2, table.maxn(results) do made[#made + 1] = results[i] end
            end
        end
    end
    return false
end

-- The listed functions that no call reached, but those called in games of their own.
function trial.unreached()
    local missing = {}
    for _, entry in ipairs(entries) do
        local skipped = (apart[entry.path] and only ~= entry.path) or (only and only ~= entry.path)
        if not trial.reached[entry.path] and not skipped then missing[#missing + 1] = entry.path end
    end
    return missing
end

-- Deletes what the trial's calls of `new` made and the game has not destroyed since.
function trial.release()
    for _, value in ipairs(made) do
        if type(value) == "userdata" and not void(value) then pcall(function() value:delete() end) end
    end
    made = {}
end

function trial.count()
    local reached = 0
    for _ in pairs(trial.reached) do reached = reached + 1 end
    return reached, #entries
end

return trial
