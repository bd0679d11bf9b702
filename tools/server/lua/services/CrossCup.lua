-- The cross-server tourney, once a week on the weekday MATCH_SERVER_WDAY: 64 players, the peers and players of this
-- server (server 1) and champions of seven others, fought out in six rounds at the hours MATCH_TURN1_TIME to
-- MATCH_TURN6_TIME. Every fight is fought at the draw; a reply shows a round's players once the round before is fought,
-- and its winners once it is fought itself. `player.crossCup` is the player's cheers, bets and rewards of one
-- tourney; `store.section("crossCup")` its field.
local CrossCup = service("CrossCup")
local tourney = require("services.Cup")

local FIELD = 64
local OWN_SERVER = "Ember Vale" -- server 1 of the server list
local SERVERS = { "Ashfall", "Brightwater", "Cinderhold", "Duskmere", "Emberlee", "Frostvale", "Greywind" }
local HOPEFULS = {
    "Alaric", "Brisa", "Caelan", "Dara", "Eamon", "Fiora", "Gideon", "Hana", "Idris", "Juno", "Kael", "Lira",
    "Magnus", "Nessa", "Orrin", "Petra", "Quill", "Rhea", "Soren", "Talia", "Ulric", "Vesna", "Wystan", "Yara",
    "Zephyr", "Anouk", "Bastian", "Cyra", "Dorian", "Elska", "Faolan", "Greta", "Hakon", "Isra", "Jorah", "Kira",
    "Leif", "Mira", "Niall", "Odette", "Pavel", "Runa", "Silas", "Thea", "Umber", "Vale", "Wren", "Xanthe",
    "Yorick", "Zora", "Aurel", "Bryn", "Corin", "Delphine",
}
local HEROES = { 701, 702, 703, 704, 705, 706, 707, 708 }
local WORSHIP_COINS = 5000
local MATCH_COINS = 6000
local BET_PAYS = 2
-- Cheers of the other servers' players, by side, before this server's own.
local CROWD = { 4200, 2600, 7300, 1800, 5100, 3900 }

players.share("crossCup", function(cup)
    cup.day, cup.cheerNum, cup.worshipTs, cup.bets, cup.mRewards, cup.cRewards = 0, 0, 0, {}, {}, {}
end)

local function hourOf(k)
    return math.floor(tables.config("MATCH_TURN" .. k .. "_TIME"))
end

local ROUND = { [64] = 1, [32] = 2, [16] = 3, [8] = 4, [4] = 5, [2] = 6 }

-- The day of the latest tourney, today's included.
local function lastCupDay()
    local today = clock.day()
    -- 1 January 1970 was a Thursday.
    local weekday = (today + 4) % 7
    return today - (weekday - tables.config("MATCH_SERVER_WDAY")) % 7
end

local function at(day, hour, minute)
    return day * clock.DAY + hour * clock.HOUR + (minute or 0) * clock.MINUTE
end

local function fightTime(day, stage)
    return at(day, hourOf(ROUND[stage]))
end

-- A round's players are known once the round before is fought, so that they may be cheered before it opens.
local function knownTime(day, stage)
    if stage == FIELD then return at(day, hourOf(0)) end
    return fightTime(day, stage * 2)
end

local function overTime(day, stage)
    return at(day, hourOf(ROUND[stage]), tables.config("MATCH_FIGHT_OVER_TIME"))
end

local function ownEntrant(player)
    local entrant = tourney.entrantOf(player)
    entrant.server = OWN_SERVER
    return entrant
end

local function hopeful(index)
    local level = 20 + (index * 7) % 45
    local monsters, formation = {}, {}
    for position = 1, 3 + index % 3 do
        local id = HEROES[(index + position) % #HEROES + 1]
        monsters[#monsters + 1] = { id = id, level = level, position = position }
        formation[#formation + 1] = { pid = position, sid = id, lv = level }
    end
    return {
        uid = 0, name = HOPEFULS[(index - 1) % #HOPEFULS + 1], lv = level, lid = monsters[1].id, formation = formation,
        monsters = monsters, server = SERVERS[(index - 1) % #SERVERS + 1],
    }
end

local function drawField(day)
    local field = lists.map(peers.all(), ownEntrant)
    for _, player in ipairs(players.all()) do
        if #field < FIELD / 2 and player.server == 1 and not peers.is(player) then field[#field + 1] = ownEntrant(player) end
    end
    for index = 1, FIELD - #field do field[#field + 1] = hopeful(index) end
    tourney.uniqueNames(field)
    -- This server's players meet the others in the first round.
    local ordered, own, others = {}, {}, {}
    for _, entrant in ipairs(field) do table.insert(entrant.uid ~= 0 and own or others, entrant) end
    for i = 1, FIELD / 2 do
        ordered[#ordered + 1] = own[i] or table.remove(others)
        ordered[#ordered + 1] = table.remove(others, 1)
    end
    return ordered
end

local key = tourney.key

local function ownSide(entrant)
    return entrant.uid ~= 0
end

-- The whole tourney of that day; replays are kept for the pairings that a player may see.
local function fightCup(day)
    local field = drawField(day)
    local matches = tourney.fight(field, function(stage, mid) return day * 977 + stage * 7 + mid end, function(match)
        return match.finalNum <= 8 or ownSide(field[match.a]) or ownSide(field[match.b])
    end)
    return { day = day, field = field, matches = matches }
end

local function theCup()
    local state = store.section("crossCup")
    local day = lastCupDay()
    if state.day ~= day then
        local drawn = fightCup(day)
        for name in pairs(state) do state[name] = nil end
        for name, value in pairs(drawn) do state[name] = value end
    end
    return state
end

-- The player's record belongs to one tourney.
local function recordOf(player, cup)
    local record = player.crossCup
    if record.day ~= cup.day then
        record.day, record.cheerNum, record.bets, record.mRewards, record.cRewards = cup.day, 0, {}, {}, {}
    end
    return record
end

local function fought(cup, match)
    return clock.now() >= fightTime(cup.day, match.finalNum)
end

local function known(cup, match)
    return clock.now() >= knownTime(cup.day, match.finalNum)
end

local function oddsOf(a, b)
    return math.floor(100 * (1 + b.lv / (a.lv + b.lv))) / 100
end

local function entryOf(cup, match, player)
    local a, b = cup.field[match.a], cup.field[match.b]
    local function disp(entrant) return { lid = entrant.lid, ldid = 0, lv = entrant.lv, name = entrant.name } end
    return {
        finalNum = match.finalNum, mid = match.mid, winner = fought(cup, match) and match.winner or 0,
        same1 = ownSide(a), server1 = a.server or "", same2 = ownSide(b), server2 = b.server or "",
        odds1 = oddsOf(a, b), odds2 = oddsOf(b, a), self1 = a.uid == player.uid, self2 = b.uid == player.uid,
        disp1 = disp(a), disp2 = disp(b), detail1 = a.formation, detail2 = b.formation,
    }
end

local function listOf(cup, player, wanted)
    local list = {}
    for stage = FIELD, 2, -1 do
        if ROUND[stage] then
            for mid = 1, stage / 2 do
                local match = cup.matches[key(stage, mid)]
                if known(cup, match) and wanted(match) then list[#list + 1] = entryOf(cup, match, player) end
            end
        end
    end
    return list
end

local function championOf(cup)
    local final = cup.matches[key(2, 1)]
    if clock.now() < overTime(cup.day, 2) then return json.object() end
    local winner = cup.field[final.winner == 1 and final.a or final.b]
    return {
        same = ownSide(winner), server = winner.server or "",
        disp = { lid = winner.lid, ldid = 0, lv = winner.lv, name = winner.name }, detail = winner.formation,
    }
end

local function crossUserOf(record)
    return {
        cheerNum = record.cheerNum, worshipTs = record.worshipTs,
        bets = lists.map(record.bets, function(bet) return { f = bet.f, mid = bet.mid, w = bet.w, b = bet.b, d = bet.d } end),
        mRewards = record.mRewards, cRewards = record.cRewards,
    }
end

function CrossCup.init(player)
    local cup = theCup()
    local record = recordOf(player, cup)
    return {
        lastMatchDate = at(cup.day, 0), crossUser = crossUserOf(record), crossChampion = championOf(cup),
        serverMatches = listOf(cup, player, function(match) return ownSide(cup.field[match.a]) or ownSide(cup.field[match.b]) end),
        crossMatchTable = listOf(cup, player, function(match) return match.finalNum <= 8 end),
    }
end

local function matchOf(cup, args)
    return need(cup.matches[key(uint(args.finalNum, 2, FIELD), uint(args.mid, 1, FIELD / 2))], "gone")
end

local function cheersOf(cup, match)
    local index = (match.finalNum + match.mid) % #CROWD + 1
    local counts = { CROWD[index], CROWD[#CROWD + 1 - index] }
    local extra = store.section("crossCupCheers")[cup.day .. ":" .. key(match.finalNum, match.mid)] or {}
    return { counts[1] + (extra[1] or 0), counts[2] + (extra[2] or 0) }
end

function CrossCup.cheerInfo(_, args)
    local cup = theCup()
    return { cheerNum = cheersOf(cup, matchOf(cup, args)) }
end

-- Cheers go to the sides of this server, until MATCH_CHEER_END_TIME past the hour before the round's fight.
function CrossCup.cheer(player, args)
    local cup = theCup()
    local match = matchOf(cup, args)
    local times = uint(args.times, 1, 10)
    need(times == 1 or times == 10, "invalid")
    local a, b = cup.field[match.a], cup.field[match.b]
    need(ownSide(a) or ownSide(b), "gone")
    local row = lists.find(tables.rows("match_server_time"), function(each) return each.finalNum == match.finalNum end)
    need(row and clock.now() < at(cup.day, row.hour - 1, tables.config("MATCH_CHEER_END_TIME")), "notReady")
    local cost = tables.config(times == 1 and "MATCH_CHEERONE" or "MATCH_CHEERTEN")
    local change = bag.take(player, tables.config("MATCH_CHEERITEMID"), cost)
    local cheers = store.section("crossCupCheers")
    local id = cup.day .. ":" .. key(match.finalNum, match.mid)
    cheers[id] = cheers[id] or { 0, 0 }
    if ownSide(a) then cheers[id][1] = cheers[id][1] + times end
    if ownSide(b) then cheers[id][2] = cheers[id][2] + times end
    local record = recordOf(player, cup)
    record.cheerNum = record.cheerNum + times
    return { item_change = change }
end

local PRICE = { [8] = "MATCH_YUANBAO_LV3", [4] = "MATCH_YUANBAO_LV2", [2] = "MATCH_YUANBAO_LV1" }

-- Bets close when the round is fought.
function CrossCup.bet(player, args)
    local cup = theCup()
    local match = matchOf(cup, args)
    local side = uint(args.winner, 1, 2)
    need(PRICE[match.finalNum] and known(cup, match) and not fought(cup, match), "notReady")
    local record = recordOf(player, cup)
    need(not lists.find(record.bets, function(bet) return bet.f == match.finalNum and bet.mid == match.mid end), "limit")
    local price = tables.config(PRICE[match.finalNum])
    user.pay(player, { point = price })
    table.insert(record.bets, { f = match.finalNum, mid = match.mid, w = side, b = price, d = false })
    return { crossUser = crossUserOf(record), user = user.record(player) }
end

function CrossCup.report(_, args)
    local cup = theCup()
    local match = matchOf(cup, args)
    need(fought(cup, match) and match.record, "gone")
    return {}, tourney.unhex(match.record)
end

function CrossCup.worship(player)
    local cup = theCup()
    need(next(championOf(cup)) ~= nil, "gone")
    local record = player.crossCup
    need(clock.day(record.worshipTs) ~= clock.day(), "claimed")
    record.worshipTs = clock.now()
    return { drops = awards.grant(player, awards.COIN, 0, WORSHIP_COINS) }
end

function CrossCup.matchReward(player, args)
    local cup = theCup()
    local match = matchOf(cup, args)
    local own = cup.field[match.winner == 1 and match.a or match.b]
    need(fought(cup, match) and own.uid == player.uid, "gone")
    local record = recordOf(player, cup)
    need(not lists.find(record.mRewards, function(r) return r.f == match.finalNum and r.mid == match.mid end), "claimed")
    table.insert(record.mRewards, { f = match.finalNum, mid = match.mid })
    return { drops = awards.grant(player, awards.COIN, 0, MATCH_COINS) }
end

function CrossCup.betReward(player, args)
    local cup = theCup()
    local match = matchOf(cup, args)
    need(fought(cup, match), "notReady")
    local record = recordOf(player, cup)
    local bet = need(lists.find(record.bets, function(b) return b.f == match.finalNum and b.mid == match.mid end), "gone")
    need(bet.w == match.winner, "gone")
    need(not bet.d, "claimed")
    bet.d = true
    return { drops = awards.grant(player, awards.POINT, 0, BET_PAYS * bet.b) }
end

-- A tier's rewards for a pairing won by a player of this server, once the player has cheered that often.
function CrossCup.cheerReward(player, args)
    local cup = theCup()
    local match = matchOf(cup, args)
    local lv = uint(args.lv, 1, 3)
    need(fought(cup, match) and ownSide(cup.field[match.winner == 1 and match.a or match.b]), "gone")
    local record = recordOf(player, cup)
    need(record.cheerNum >= tables.config("MATCH_REWARD_LV" .. lv), "notReady")
    need(not lists.find(record.cRewards, function(r) return r.f == match.finalNum and r.mid == match.mid and r.lv == lv end), "claimed")
    table.insert(record.cRewards, { f = match.finalNum, mid = match.mid, lv = lv })
    local rows = tables.where("match_server_data", { finalNum = match.finalNum, lv = lv })
    return { drops = awards.grantAll(player, lists.map(rows, function(row) return { row.type, row.id, row.num } end)) }
end

-- For scenarios: the winning side of each pairing of the latest tourney ("8:1" = 2).
function protocol.controls.crossCup()
    local cup = theCup()
    local winners = json.object()
    for id, match in pairs(cup.matches) do winners[id] = match.winner end
    return { winners = winners, day = cup.day }
end

return CrossCup
