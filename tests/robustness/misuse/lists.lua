-- The trial of the lists that objects give, run in the game's script state. Every function of the binding list that
-- gives an Array or a Dictionary is called on objects of its class, found by walking what the game's getters give from
-- the host's roots; what it gave is then changed: objects of the wrong kind added, an entry removed, and in a later
-- round the list cleared. Between the rounds the host makes the game read its objects.
--
-- Given by the host, as `...`: `signatures` (dotted name to the signatures of its overloads, as the glue's lists write
-- them), `lists` (dotted name to "Array" or "Dictionary", the glue's lists of the functions that give one), `roots`
-- (values to walk from), and the host's `keep(value)` and `at(text)`: a hold on an engine object for the trial's life,
-- and what the trial does now, which the host names if the game crashes.
local options = ...
local signatures, lists, keep, at = options.signatures, options.lists, options.keep, options.at

local trial = {reached = {}, gave = {}, changed = {}, made = {}}

local function find(path)
    local value = _G
    for part in string.gmatch(path, "[^.]+") do
        if type(value) ~= "table" then return nil end
        value = rawget(value, part)
    end
    return value
end
local function split(path)
    return string.match(path, "^(.-)%.([^.]+)$")
end
local function void(value)
    local kind = tolua.type(value)
    return kind == nil or kind == "nil" or tolua.cast(value, kind) == nil
end
local function isa(value, class)
    return type(value) == "userdata" and not void(value) and tolua.cast(value, class) ~= nil
end

-- Each overload as {function, receiver kind ("self" or "class"), class, its holder, the words of its parameters}.
local function overloadsOf(path)
    local owner, name = split(path)
    local holder = owner and find(owner)
    local f = type(holder) == "table" and rawget(holder, name)
    local out = {}
    if type(f) ~= "function" then return out end
    for _, text in ipairs(signatures[path] or {}) do
        local words = {}
        for word in string.gmatch(text, "%S+") do words[#words + 1] = word end
        local kind, class = string.match(words[1] or "", "^(%a+):([%w_.]+)$")
        if kind == "self" or kind == "class" then
            table.remove(words, 1)
            out[#out + 1] = {f = f, kind = kind, class = class, holder = holder, words = words}
        end
    end
    return out
end

-- The getters that take numbers at most, by the class of their receiver; the class functions among them are roots.
local getters, roots = {}, {}
for path in pairs(signatures) do
    local _, name = split(path)
    if name and (string.find(name, "^get") or string.find(name, "^shared")) then
        for _, overload in ipairs(overloadsOf(path)) do
            local plain = true
            for _, word in ipairs(overload.words) do
                plain = plain and (string.find(word, "%?$") or word == "integer" or word == "number" or word == "enum")
            end
            if plain then
                overload.path = path
                local into = overload.kind == "self" and getters or roots
                into[overload.class] = into[overload.class] or {}
                table.insert(into[overload.class], overload)
            end
        end
    end
end
local classes, receivers = {}, {}
for path in pairs(lists) do
    for _, overload in ipairs(overloadsOf(path)) do
        classes[overload.class] = true
        receivers[overload.class] = overload.kind == "self" or nil
        for _, word in ipairs(overload.words) do
            local class = string.match(word, "^object:([%w_.]+)")
            if class then classes[class] = true end
        end
    end
end
for class in pairs(getters) do classes[class] = true end

local function argumentsOf(words, round)
    local numbers = {1, 2, 0}
    local arguments = {}
    for i, word in ipairs(words) do
        local kind, class = string.match(word, "^(%a+):?([%w_.]*)")
        if kind == "integer" or kind == "number" then
            arguments[i] = numbers[round]
        elseif kind == "enum" then
            arguments[i] = round - 1
        elseif kind == "string" then
            arguments[i] = "trial"
        elseif kind == "boolean" then
            arguments[i] = round == 1
        elseif kind == "object" then
            arguments[i] = trial.found[class] and trial.found[class][1]
        end
    end
    return arguments, #words
end

-- Up to three objects of each class, cast to it.
trial.found = {}
local seen, queue = {}, {}
local function offer(value)
    if type(value) ~= "userdata" or void(value) or seen[value] then return end
    seen[value] = true
    queue[#queue + 1] = value
    keep(value)
    if isa(value, "Array") then
        local array = tolua.cast(value, "Array")
        for i = 0, math.min(array:count(), 8) - 1 do offer(array:objectAtIndex(i)) end
    elseif isa(value, "Dictionary") then
        offer(tolua.cast(value, "Dictionary"):allValues())
    end
end

local function callGetters(class, value)
    for _, overload in ipairs(getters[class] or {}) do
        at("walk " .. overload.path)
        local arguments, count = argumentsOf(overload.words, 1)
        local results = {pcall(overload.f, value, unpack(arguments, 1, count))}
        if results[1] then
            for i = 2, table.maxn(results) do offer(results[i]) end
        end
    end
end

-- Walks from the roots through the getters, and through the objects of what they give.
function trial.walk(values)
    for _, value in ipairs(values) do offer(value) end
    local dictionary = Dictionary:create()
    dictionary:setObject(Node:create(), "node")
    offer(dictionary)
    for class, overloads in pairs(roots) do
        for _, overload in ipairs(overloads) do
            at("walk " .. overload.path)
            local results = {pcall(overload.f, overload.holder)}
            if results[1] then
                for i = 2, table.maxn(results) do offer(results[i]) end
            end
        end
    end
    local walked = 1
    while queue[walked] and walked <= 2000 do
        local value = queue[walked]
        walked = walked + 1
        for class in pairs(classes) do
            trial.found[class] = trial.found[class] or {}
            local found = trial.found[class]
            if #found < 3 and isa(value, class) then
                local cast = tolua.cast(value, class)
                found[#found + 1] = cast
                callGetters(class, cast)
            end
        end
    end
    -- A class of lists of which the game gave no object is made, where its class can.
    for class in pairs(receivers) do
        local table = find(class)
        local create = type(table) == "table" and rawget(table, "create")
        if #trial.found[class] == 0 and create then
            local ok, made = pcall(create, table)
            if ok and made ~= nil then
                keep(made)
                trial.found[class][1] = tolua.cast(made, class)
                trial.made[#trial.made + 1] = class
            end
        end
    end
end

-- Makes the objects read their lists again: every getter of every object found.
function trial.read()
    for class, found in pairs(trial.found) do
        for _, value in ipairs(found) do
            if not void(value) then
                for _, overload in ipairs(getters[class] or {}) do
                    at("read " .. overload.path)
                    local arguments, count = argumentsOf(overload.words, 1)
                    pcall(overload.f, value, unpack(arguments, 1, count))
                end
            end
        end
    end
end

local paths = {}
for path in pairs(lists) do paths[#paths + 1] = path end
table.sort(paths)

-- Each listed function's calls: on each object of its class found, with three rounds of arguments.
local function eachList(visit)
    for _, path in ipairs(paths) do
        for _, overload in ipairs(overloadsOf(path)) do
            local receivers = overload.kind == "class" and {overload.holder} or trial.found[overload.class] or {}
            for _, receiver in ipairs(receivers) do
                for round = 1, 3 do
                    if not void(receiver) or overload.kind == "class" then
                        at("list " .. path)
                        local arguments, count = argumentsOf(overload.words, round)
                        local ok, list = pcall(overload.f, receiver, unpack(arguments, 1, count))
                        if ok then
                            trial.reached[path] = true
                            if list ~= nil then visit(path, tolua.cast(list, lists[path]), receiver, round) end
                        end
                    end
                end
            end
        end
    end
end

-- What the trial put in the lists, so that it can tell whether one of the objects took it.
local planted = {}
local function plant(value)
    keep(value)
    planted[value] = true
    return value
end
local counts = {}
local function key(path, receiver, round)
    return path .. " " .. tostring(receiver) .. " " .. round
end

-- Objects of the wrong kind added and an entry removed, in every list given.
function trial.change()
    eachList(function(path, list, receiver, round)
        trial.gave[path] = true
        counts[key(path, receiver, round)] = list:count()
        if lists[path] == "Array" then
            if list:count() > 1 then list:removeObjectAtIndex(1) end
            list:addObject(plant(Node:create()))
            list:addObject(plant(String:create("wrong")))
            list:insertObject(plant(Array:create()), 0)
        else
            list:setObject(plant(Node:create()), "trial")
            list:setObject(plant(String:create("wrong")), "1")
        end
    end)
end

-- Every list given emptied.
function trial.clear()
    eachList(function(path, list, receiver, round)
        counts[key(path, receiver, round)] = list:count()
        list:removeAllObjects()
    end)
end

-- The functions whose object took what the trial did to what it gave: a list that holds what was planted, or one
-- left empty after a clear though it had objects.
function trial.taken(cleared)
    trial.changed = {}
    eachList(function(path, list, receiver, round)
        local values = lists[path] == "Array" and list or list:allValues()
        for i = 0, values:count() - 1 do
            if planted[values:objectAtIndex(i)] then trial.changed[path] = "holds what was added" end
        end
        local before = counts[key(path, receiver, round)]
        if cleared and before and before > 0 and list:count() == 0 then trial.changed[path] = "was cleared" end
    end)
    local out = {}
    for _, path in ipairs(paths) do
        if trial.changed[path] then out[#out + 1] = path .. " " .. trial.changed[path] end
    end
    return table.concat(out, ", ")
end

-- How many of the listed functions were reached and gave a list, and those that no call reached.
function trial.count()
    local reached, gave, missing = 0, 0, {}
    for _, path in ipairs(paths) do
        if trial.reached[path] then reached = reached + 1 else missing[#missing + 1] = path end
        if trial.gave[path] then gave = gave + 1 end
    end
    table.sort(trial.made)
    return reached, gave, #paths, table.concat(missing, " "), table.concat(trial.made, " ")
end

return trial
