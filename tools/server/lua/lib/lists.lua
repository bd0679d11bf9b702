local lists = {}

-- A table's keys in ascending order, numbers before texts. Walk these rather than `pairs` where order shows.
function lists.keys(map)
    local keys = {}
    for key in pairs(map) do keys[#keys + 1] = key end
    table.sort(keys, function(a, b)
        if type(a) ~= type(b) then return type(a) == "number" end
        return a < b
    end)
    return keys
end

-- What `convert(value, key)` gives for each entry, in the order of the keys; nil results are left out.
function lists.map(map, convert)
    local results = {}
    for _, key in ipairs(lists.keys(map)) do results[#results + 1] = convert(map[key], key) end
    return results
end

function lists.values(map)
    return lists.map(map, function(value) return value end)
end

function lists.filter(map, matches)
    return lists.map(map, function(value, key) return matches(value, key) and value or nil end)
end

-- The first matching value, and its key.
function lists.find(map, matches)
    for _, key in ipairs(lists.keys(map)) do
        if matches(map[key], key) then return map[key], key end
    end
end

function lists.copy(value)
    if type(value) ~= "table" then return value end
    local copy = {}
    for key, member in pairs(value) do copy[key] = lists.copy(member) end
    return copy
end

-- A random element; one with a `weight` counts that many times.
function lists.pick(list)
    local function weight(element) return type(element) == "table" and element.weight or 1 end
    local total = 0
    for _, element in ipairs(list) do total = total + weight(element) end
    local left = math.random() * total
    for _, element in ipairs(list) do
        left = left - weight(element)
        if left < 0 then return element end
    end
end

return lists
