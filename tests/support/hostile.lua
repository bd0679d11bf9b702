-- Hostile replies: every service that the game declares gets replies of the wrong types, without their keys, with
-- extreme numbers, unknown ids and empty or huge texts, and then every screen that opens is shown in turn. None may
-- crash, hang, keep the player from home, or show a count below zero. The services and the screens are found, not
-- listed: the services from the game's request declarations, the screens from its navigation types.
local monkey = require("monkey")
local hostile = {}

-- The login's own services and the platform's, which a reply of any kind would only send back to the login.
local LEFT_OUT = { Platform = true, System_syncTime = true, User_registerToPlat = true }

local function declaredServices()
    local names, seen = {}, {}
    local folder = SOURCE_FOLDER .. "Classes/network/requests/"
    local listing = assert(io.popen('ls "' .. folder .. '"'))
    for file in listing:lines() do
        if file:match("%.h$") then
            for line in io.lines(folder .. file) do
                local service, method = line:match("^TARV_REQUEST%((%w+), (%w+)%)")
                local name = service and service .. "_" .. method
                if name and not LEFT_OUT[service] and not LEFT_OUT[name] and not seen[name] then
                    seen[name] = true
                    names[#names + 1] = name
                end
            end
        end
    end
    listing:close()
    table.sort(names)
    return names
end

-- Every navigation type once, and what the login and the screen that it opens sent on its way in.
local function screens()
    local types = {}
    for _, number in pairs(NAV) do types[#types + 1] = number end
    table.sort(types)
    local shown, sentBy = {}, {}
    for _, sent in ipairs(requests()) do sentBy[sent.name] = sentBy[sent.name] or sent.args end
    for _, number in ipairs(types) do
        local before = #requests()
        navigate(number)
        wait(0.5)
        if screen() ~= "HomeView" then shown[#shown + 1] = number end
        local sent = requests()
        for index = before + 1, #sent do sentBy[sent[index].name] = sentBy[sent[index].name] or sent[index].args end
        monkey.goHome()
    end
    return shown, sentBy
end

-- The value with every scalar passed through `change(value, key)`, which may give a replacement.
local function mapScalars(value, change, key)
    if type(value) ~= "table" then
        local changed = change(value, key)
        if changed == nil then return value end
        return changed
    end
    local copy = {}
    for name, inner in pairs(value) do copy[name] = mapScalars(inner, change, name) end
    return copy
end

local function isId(key) return type(key) == "string" and key:lower():match("id$") end

-- Every number but the ids, which must still name records for the numbers to be shown.
local function numbers(replacement)
    return function(data)
        return mapScalars(data, function(value, key)
            if type(value) == "number" and not isId(key) then return replacement end
        end)
    end
end

-- Every id, as one that lies outside its list.
local function ids(replacement)
    return function(data)
        return mapScalars(data, function(value, key)
            if isId(key) and type(value) == "number" then return replacement end
        end)
    end
end

local function everyMember(data, change)
    if type(data) ~= "table" then return data end
    local copy = {}
    for name, inner in pairs(data) do copy[name] = change(inner, name) end
    return copy
end

-- Drops every other key at every depth.
local function halfTheKeys(value)
    if type(value) ~= "table" then return value end
    local copy, drop = {}, false
    for name, inner in pairs(value) do
        if type(name) ~= "string" or not drop then copy[name] = halfTheKeys(inner) end
        if type(name) == "string" then drop = not drop end
    end
    return copy
end

-- `change(list, original)` is given each list, its members changed first, and the list as it came.
local function lists(change)
    local function walk(value)
        if type(value) ~= "table" then return value end
        local copy = {}
        for name, inner in pairs(value) do copy[name] = walk(inner) end
        if #copy > 0 then return change(copy, value) end
        return copy
    end
    return walk
end

-- Far more than a label can draw into one picture, on one line or wrapped.
local HUGE_TEXT = string.rep("W", 20000)

-- Each gives the body of a reply from the real reply's "data".
local KINDS = {
    { "no data", function() return { code = "0000" } end },
    { "data of a wrong type", function() return { code = "0000", data = "x" } end },
    { "members of a wrong type", function(data) return everyMember(data, function() return "x" end) end },
    { "inner members of a wrong type", function(data)
        return everyMember(data, function(inner) return everyMember(inner, function() return 7 end) end)
    end },
    { "half the keys missing", halfTheKeys },
    { "numbers -1", numbers(-1) },
    { "numbers -2147483648", numbers(-2147483648) },
    { "numbers 2147483647", numbers(2147483647) },
    { "numbers 2147483648", numbers(2147483648) },
    { "numbers 4294967295", numbers(4294967295) },
    { "numbers 9223372036854775808", numbers(2 ^ 63) },
    { "numbers -99999999999", numbers(-99999999999) },
    { "numbers 1e308", numbers(1e308) },
    { "numbers as texts", function(data)
        return mapScalars(data, function(value) return type(value) == "number" and tostring(value) or nil end)
    end },
    { "texts emptied", function(data)
        return mapScalars(data, function(value) return type(value) == "string" and "" or nil end)
    end },
    { "texts huge", function(data)
        return mapScalars(data, function(value) return type(value) == "string" and HUGE_TEXT or nil end)
    end },
    { "ids unknown", ids(987654) },
    { "ids -1", ids(-1) },
    { "ids 2147483648", ids(2147483648) },
    { "scalars as objects", function(data)
        return mapScalars(data, function() return { x = 1 } end)
    end },
    { "lists emptied", lists(function() return {} end) },
    -- The added members are the first as it came, so that a list inside one is long only once, not 300 times over.
    { "lists long", lists(function(list, original)
        for index = #list + 1, 300 do list[index] = original[1] end
        return list
    end) },
    { "an unknown code", function() return { code = "8765", data = {} } end },
    { "no JSON", function() return "<html>Bad gateway</html>" end },
    { "an empty body", function() return "" end },
}

-- A count or stat below zero, as a text shows it: a minus before a digit that does not follow a word or a number.
local function negativeIn(text)
    return text:match("^%-%d") or text:match("[^%w%-%.]%-%d")
end

local function shownTexts()
    local texts = {}
    for line in tree():gmatch("[^\n]+") do
        local text = line:match('"(.*)"')
        if text then texts[#texts + 1] = text end
    end
    return texts
end

-- Shows each screen in turn and then goes home by the back key; gives the faults seen, a line each.
local function tour(shown)
    local faults, seen = {}, {}
    local function look(where)
        for _, text in ipairs(shownTexts()) do
            local fault = ("%s shows %q"):format(where, text:sub(1, 80))
            if negativeIn(text) and not seen[fault] then
                seen[fault] = true
                faults[#faults + 1] = fault
            end
        end
    end
    look("HomeView")
    for _, number in ipairs(shown) do
        local ok, problem = pcall(function()
            navigate(number)
            wait(0.3)
            look(screen())
        end)
        if not ok then faults[#faults + 1] = ("navigation type %d: %s"):format(number, problem) end
    end
    local ok, problem = pcall(monkey.goHome)
    if not ok then faults[#faults + 1] = problem end
    return faults
end

local function realData(name, args, union)
    local service, method = name:match("^(%w+)_(%w+)$")
    local reply = args and request(service, method, args)
    if type(reply) == "table" and reply.code == "0000" and type(reply.data) == "table" then
        for key, value in pairs(reply.data) do union[key] = union[key] or value end
        return reply.data
    end
end

-- Sends each service of the group its hostile reply through the game, as though a screen had asked, and keeps one more
-- for the screen that asks next, so that what only the screen's own answer reads meets it too.
local function send(group, kind, data, sentBy)
    for _, name in ipairs(group) do
        local service, method = name:match("^(%w+)_(%w+)$")
        local body = kind[2](data[name])
        if type(body) == "table" and body.code == nil then body = { code = "0000", data = body } end
        server.next(name, { body = body })
        request(service, method, sentBy[name] or {})
        server.next(name, { body = body })
    end
end

-- A case leaves nothing behind for the next: the game drops every model at a logout.
local function relogin()
    server.control("forgetNext")
    post("logout Succeed")
    login()
    monkey.goHome()
end

-- The faults of one kind of reply for a group of services: `faultsOf(services)` plays the replies of those services
-- and gives the faults that the tour then saw. A group that shows a fault is played again one service at a time, so
-- that each fault is named with the service that shows it; one that no service shows alone, as when two replies do
-- harm only together, is named with the group.
function hostile.judge(group, kind, faultsOf)
    local found = faultsOf(group)
    local faults, alone = {}, {}
    local function note(names, fault) faults[#faults + 1] = ("%s, %s: %s"):format(names, kind, fault) end
    if #found > 0 and #group > 1 then
        for _, name in ipairs(group) do
            for _, fault in ipairs(faultsOf({ name })) do
                alone[fault] = true
                note(name, fault)
            end
        end
    end
    for _, fault in ipairs(found) do
        if not alone[fault] then note(#group > 1 and table.concat(group, " ") .. " together" or group[1], fault) end
    end
    return faults
end

-- The cases of this shard of `shards`, each {kind=, group=}: one kind of reply for one group of `group` services.
local function shardCases(services, kinds, group, shard, shards)
    local groups = {}
    for first = 1, #services, group do
        groups[#groups + 1] = { unpack(services, first, math.min(first + group - 1, #services)) }
    end
    local cases = {}
    for index = 0, #kinds * #groups - 1 do
        if index % shards == shard then
            cases[#cases + 1] = { kind = kinds[index % #kinds + 1], group = groups[math.floor(index / #kinds) + 1] }
        end
    end
    return cases, #kinds * #groups
end

-- Plays the cases of one shard; `options` holds `shard` of `shards` (0 of 1), `group` (24), and `service` and `kind`,
-- which pick the services and kinds whose names contain them. A shard that has no case to play fails.
function hostile.run(options)
    local shard, shards, group = options.shard or 0, options.shards or 1, options.group or 24
    local declared, services, kinds = declaredServices(), {}, {}
    for _, name in ipairs(declared) do
        if not options.service or name:find(options.service, 1, true) then services[#services + 1] = name end
    end
    for _, kind in ipairs(KINDS) do
        if not options.kind or kind[1]:find(options.kind, 1, true) then kinds[#kinds + 1] = kind end
    end
    local cases, all = shardCases(services, kinds, group, shard, shards)
    if #cases == 0 then
        error(("no case in shard %d of %d: %d services and %d kinds of reply make %d cases"):format(shard, shards,
            #services, #kinds, all), 0)
    end

    allowError("")
    login()
    require("tutorial").finish()
    monkey.goHome()
    local shown, sentBy = screens()
    local data, union = {}, {}
    for _, name in ipairs(declared) do
        if sentBy[name] then data[name] = realData(name, sentBy[name], union) end
    end
    for _, name in ipairs(services) do data[name] = data[name] or union end

    local faults, played = {}, 0
    for _, case in ipairs(cases) do
        print(("%s for %s"):format(case.kind[1], table.concat(case.group, " ")))
        played = played + #case.group
        local found = hostile.judge(case.group, case.kind[1], function(some)
            send(some, case.kind, data, sentBy)
            local seen = tour(shown)
            relogin()
            return seen
        end)
        for _, fault in ipairs(found) do faults[#faults + 1] = fault end
    end
    print(("%d services, %d screens, %d cases in this shard"):format(#services, #shown, played))
    if #faults > 0 then error(table.concat(faults, "\n"), 0) end
end

return hostile
