-- What scenarios and tests do to the server from outside.
local controls = protocol.controls

function controls.next(args)
    local name = need(type(args.name) == "string" and args.name)
    local body = type(args.body) == "table" and json.encode(args.body) or args.body
    if type(args.battle) == "string" then
        -- A battle record in hex goes in front, after its length, as a battle reply carries it.
        local record = args.battle:gsub("%x%x", function(pair) return string.char(tonumber(pair, 16)) end)
        need(#record < 65536)
        body = string.char(#record % 256, math.floor(#record / 256)) .. record .. (body or "")
    end
    protocol.replacements[name] = protocol.replacements[name] or {}
    table.insert(protocol.replacements[name], { body = body, status = args.status and uint(args.status, 200, 599), drop = args.drop })
end

-- Drops the replacements that no request has taken yet.
function controls.forgetNext()
    for name in pairs(protocol.replacements) do protocol.replacements[name] = nil end
end

-- From now on one game reply in `every` is dropped or mangled, as drawn from `seed`; `every` 0 ends it.
controls.chaos = require("lib.chaos").set

function controls.advance(args)
    clock.advance(need(type(args.seconds) == "number" and args.seconds))
    return { ts = clock.now() }
end

controls.tick = clock.tick

function controls.requests()
    return protocol.log
end

-- Unknown requests and script errors since the last call.
function controls.faults()
    local faults = protocol.faults
    protocol.faults = {}
    return faults
end

function controls.maintenance(args)
    store.section("status").maintenance = args.on == true
end

-- Ends every login.
function controls.expire()
    for _, player in ipairs(players.all()) do player.session = nil end
end

local NOT_SHARES = { account = true, bag = true, awards = true }

-- Returns a player's state, after overwriting members of the feature shares named (the "user" record, the tutorial's
-- "rookie", the "prizes", ...) and counts of the "bag" by item id, and granting "awards".
function controls.player(args)
    local player = players.target(args)
    for share, members in pairs(args) do
        if not NOT_SHARES[share] and type(player[share]) == "table" and type(members) == "table" then
            for name, value in pairs(members) do player[share][name] = value end
        end
    end
    for id, count in pairs(args.bag or {}) do player.bag[uint(tonumber(id))] = count > 0 and count or nil end
    awards.grantAll(player, args.awards or {})
    local state = lists.copy(player)
    state.session = nil
    return state
end

-- Fights a player's line-up against "monsters", or else against itself, and returns the outcome with the record in hex.
function controls.battle(args)
    args.left = battle.playerSide(players.target(args))
    args.right = args.monsters and battle.monsterSide(args.monsters, args.name) or args.left
    local outcome = battle.fight(args)
    outcome.record = outcome.record:gsub(".", function(byte) return ("%02x"):format(byte:byte()) end)
    return outcome
end
