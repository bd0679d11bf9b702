-- A player is { uid, account, server, veteran } and one table for each feature's share.
local players = {}

local FIRST_UID = 1001
local shares, dayHooks = {}, {}

local Player = {}

-- Made on first use, so shares may use each other in any order, and a saved player gains those that are new.
function Player.__index(player, name)
    if not shares[name] then return nil end
    player[name] = {}
    shares[name](player[name], player)
    return player[name]
end

-- Declares `player[name]`. `fill(share, player)` sets it up: for a well-equipped player when `player.veteran` is true.
function players.share(name, fill)
    assert(not shares[name], "two shares are called " .. name)
    shares[name] = fill or function() end
end

-- `hook(player)` runs before a player's first request of each later day.
function players.onNewDay(hook)
    dayHooks[#dayHooks + 1] = hook
end

-- Nil for an unknown id.
function players.get(uid)
    local player = store.section("players")[uid]
    return player and setmetatable(player, Player)
end

-- In the order of their ids.
function players.all()
    return lists.map(store.section("players"), function(_, uid) return players.get(uid) end)
end

-- The account's player on that server, made when there is none. Accounts that begin with "Warden" are veterans.
function players.open(account, server)
    local player = lists.find(players.all(), function(each) return each.account == account and each.server == server end)
    if player then return player end
    local uid = store.newId("player", FIRST_UID)
    local veteran = account:lower():find("^warden") ~= nil
    store.section("players")[uid] = { uid = uid, account = account, server = server, veteran = veteran, day = clock.day() }
    return players.get(uid)
end

-- Brings a player up to date before a request.
function players.prepare(player)
    for _, name in ipairs(lists.keys(shares)) do
        if rawget(player, name) == nil then Player.__index(player, name) end
    end
    if player.day == clock.day() then return end
    player.day = clock.day()
    for _, hook in ipairs(dayHooks) do hook(player) end
end

-- For a control: the player with `args.account`, or else the one who logged in last, brought up to date.
function players.target(args)
    local player = args.account and players.open(args.account, 1) or players.get(store.section("status").lastLogin or 0)
    players.prepare(need(player, "gone"))
    return player
end

return players
