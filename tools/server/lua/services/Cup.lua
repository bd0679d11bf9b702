-- The cup of one server. A sign-up counts for the next draw, at the start of the day's first qualifying round; the
-- field is the peers and the players signed up, filled to a power of two with sparring knights. Every fight of the day
-- is fought at the draw; a reply holds only the rounds that have begun, and the client keeps their results hidden
-- until their time. `player.cup` is the player's sign-up, bets and points; `store.section("cup")` the day's field.
local Cup = service("Cup")

local MAX_BETS = 5
local FIELD_MIN = 16
local WIN_COINS = { [2] = 20000, [4] = 12000, [8] = 8000 } -- by stage; earlier rounds give the least
local QUALIFY_COINS = 3000
local WIN_POINTS = 10
-- Bets that the other players of the server place, by side, before the player's own count.
local CROWD = { 7, 4, 9, 5, 6, 8, 3 }
local KNIGHTS = {
    "Ser Aldous", "Ser Brannoc", "Ser Cadwen", "Ser Dunstan", "Ser Elowen", "Ser Fenwick", "Ser Garrow",
    "Ser Halden", "Ser Ivo", "Ser Jorund", "Ser Kestrel", "Ser Lorcan",
}
local KNIGHT_HEROES = { 701, 703, 705, 702, 704, 706 }

players.share("cup", function(cup)
    cup.signedFor, cup.score, cup.bets, cup.claimed = 0, 0, {}, {}
end)

local function config()
    return tables.rows("match_config")[1]
end

local function today(hour, minute)
    return clock.startOfDay() + hour * clock.HOUR + (minute or 0) * clock.MINUTE
end

local function drawTime()
    local first = tables.rows("match_time")[1]
    return today(first.hour, first.minute)
end

-- When the round of that stage is fought: the qualifying rounds by the table, the last eight at their hours.
local function startOf(stage, qualifying)
    local hours = config()
    if stage == 8 then return today(hours.top8Hour) end
    if stage == 4 then return today(hours.top4Hour) end
    if stage == 2 then return today(hours.finalHour) end
    local round = qualifying - math.floor(math.log(stage / 16, 2) + 0.5)
    local row = tables.rows("match_time")[round]
    return today(row.hour, row.minute)
end

-- What the cross-server tourney shares with this one; the file returns it.
local tourney = {}

function tourney.hex(bytes)
    return (bytes:gsub(".", function(c) return ("%02x"):format(c:byte()) end))
end

function tourney.unhex(text)
    return (text:gsub("%x%x", function(pair) return string.char(tonumber(pair, 16)) end))
end

function tourney.key(finalNum, mid)
    return finalNum .. ":" .. mid
end

-- A player of the field as replies show it, with the line-up; `uid` 0 is a side of monsters.
function tourney.entrantOf(player)
    local formation = lists.map(lineUp.manned(player), function(position)
        return { pid = position.pid, sid = position.wid, lv = player.heroes[position.wid].lv }
    end)
    return {
        uid = player.uid, name = player.user.name, lv = player.user.lv, lid = lineUp.leader(player), ldid = 0,
        formation = formation,
    }
end

-- Two entrants of one name would be told apart by nothing: the client links the rounds by name.
function tourney.uniqueNames(field)
    local seen = {}
    for _, entrant in ipairs(field) do
        local name, n = entrant.name, 1
        while seen[name] do
            n = n + 1
            name = ("%s %d"):format(entrant.name, n)
        end
        entrant.name, seen[name] = name, true
    end
end

local function sideOf(entrant)
    if entrant.uid == 0 then return battle.monsterSide(entrant.monsters, entrant.name) end
    return battle.playerSide(players.get(entrant.uid))
end

-- Fights the field out round after round, each fight from `seed(stage, mid)`: the matches by key, with the places of
-- their sides in the field (`a`, `b`) and the winning side; those that `keeps(match)` wants keep their replay.
function tourney.fight(field, seed, keeps)
    local matches, round = {}, {}
    for i = 1, #field do round[i] = i end
    local stage = #field
    while stage >= 2 do
        local next = {}
        for mid = 1, stage / 2 do
            local a, b = round[2 * mid - 1], round[2 * mid]
            local outcome = battle.fight({ left = sideOf(field[a]), right = sideOf(field[b]), seed = seed(stage, mid) })
            local match = { finalNum = stage, mid = mid, a = a, b = b, winner = outcome.won and 1 or 2 }
            if keeps(match) then match.record = tourney.hex(outcome.record) end
            matches[tourney.key(stage, mid)] = match
            next[mid] = match.winner == 1 and a or b
        end
        round, stage = next, stage / 2
    end
    return matches
end

local key = tourney.key

local function knightOf(index)
    local level = 8 + 4 * index
    local monsters, formation = {}, {}
    for position = 1, 3 do
        local id = KNIGHT_HEROES[(index + position) % #KNIGHT_HEROES + 1]
        monsters[position] = { id = id, level = level, position = position }
        formation[position] = { pid = position, sid = id, lv = level }
    end
    local name = KNIGHTS[(index - 1) % #KNIGHTS + 1] .. (index > #KNIGHTS and (" " .. math.ceil(index / #KNIGHTS)) or "")
    return { uid = 0, name = name, lv = level, lid = monsters[1].id, ldid = 0, formation = formation, monsters = monsters }
end

local function entrants(day)
    local field = lists.map(peers.all(), tourney.entrantOf)
    for _, player in ipairs(players.all()) do
        if not peers.is(player) and player.server == 1 and player.cup.signedFor == day then
            field[#field + 1] = tourney.entrantOf(player)
        end
    end
    local size = FIELD_MIN
    while size < #field do size = size * 2 end
    for index = 1, size - #field do field[#field + 1] = knightOf(index) end
    tourney.uniqueNames(field)
    -- Drawn by the day, so that one day's draw stays the same on every reply.
    local seed = day
    for i = #field, 2, -1 do
        seed = (seed * 1103515245 + 12345) % 2147483648
        local j = seed % i + 1
        field[i], field[j] = field[j], field[i]
    end
    return field
end

local function isReal(entrant)
    return entrant.uid ~= 0 and not peers.is(players.get(entrant.uid))
end

-- The whole day, fought at once; the replays that a player may ask for are kept: his own and the last eight's.
local function fightDay(day)
    local field = entrants(day)
    local matches = tourney.fight(field, function(stage, mid) return day * 1000 + stage * 10 + mid end, function(match)
        return match.finalNum <= 8 or isReal(field[match.a]) or isReal(field[match.b])
    end)
    return { day = day, field = field, matches = matches, qualifying = math.floor(math.log(#field / 8, 2) + 0.5) }
end

-- The day's cup, drawn at the first request once its first round has begun; nil before.
local function theDay()
    local state = store.section("cup")
    if state.day ~= clock.day() then
        if clock.now() < drawTime() then return nil end
        local drawn = fightDay(clock.day())
        for name, value in pairs(drawn) do state[name] = value end
        state.scored = {}
    end
    return state
end

local function begun(cup, match)
    return clock.now() >= startOf(match.finalNum, cup.qualifying)
end

local function dispOf(entrant)
    return { lid = entrant.lid, ldid = entrant.ldid, lv = entrant.lv, name = entrant.name }
end

-- The day's bets of the player, and what begun rounds gave: points to the winners, won bets paid in bet items.
local function settle(cup, player)
    local paid = false
    for id, match in pairs(cup.matches) do
        if begun(cup, match) and not cup.scored[id] then
            cup.scored[id] = true
            local winner = cup.field[match.winner == 1 and match.a or match.b]
            local holder = winner.uid ~= 0 and players.get(winner.uid)
            if holder then holder.cup.score = holder.cup.score + WIN_POINTS * (match.finalNum <= 8 and 2 or 1) end
        end
    end
    for _, bet in ipairs(player.cup.bets) do
        local match = cup.matches[key(bet.finalNum, bet.mid)]
        if bet.day == cup.day and bet.result == 0 and match and begun(cup, match) then
            bet.result = bet.betUser == match.winner and 1 or 2
            if bet.result == 1 then
                player.bag[tables.config("ITEM_SKYLIGHT")] = bag.count(player, tables.config("ITEM_SKYLIGHT")) + 2 * bet.cost
                bet.status, paid = true, true
            end
        end
    end
    return paid
end

local function betsOf(cup, player)
    return lists.map(lists.filter(player.cup.bets, function(bet) return cup and bet.day == cup.day end), function(bet)
        return { id = bet.id, finalNum = bet.finalNum, mid = bet.mid, betUser = bet.betUser, result = bet.result, status = bet.status }
    end)
end

local function ratesOf(cup, match)
    local index = (match.finalNum + match.mid) % #CROWD + 1
    local counts = { CROWD[index], CROWD[#CROWD + 1 - index] }
    for _, player in ipairs(players.all()) do
        for _, bet in ipairs(player.cup.bets) do
            if bet.day == cup.day and bet.finalNum == match.finalNum and bet.mid == match.mid then
                counts[bet.betUser] = counts[bet.betUser] + 1
            end
        end
    end
    local rate1 = math.floor(100 * counts[1] / (counts[1] + counts[2]) + 0.5)
    return rate1, 100 - rate1
end

-- The pairings of the last eight whose players are known, with the winners of the rounds begun.
local function tableOf(cup)
    local list = {}
    for _, stage in ipairs({ 8, 4, 2 }) do
        for mid = 1, stage / 2 do
            local match = cup.matches[key(stage, mid)]
            local feeder = cup.matches[key(stage * 2, mid * 2)]
            if feeder and begun(cup, feeder) then
                local a, b = cup.field[match.a], cup.field[match.b]
                local rate1, rate2 = ratesOf(cup, match)
                list[#list + 1] = {
                    finalNum = stage, mid = mid, winUser = begun(cup, match) and match.winner or 0, rate1 = rate1, rate2 = rate2,
                    disp1 = dispOf(a), disp2 = dispOf(b), detail1 = a.formation, detail2 = b.formation,
                }
            end
        end
    end
    return list
end

-- The player's own matches of the rounds begun, the newest first.
local function processOf(cup, player)
    local list = {}
    if not cup then return list end
    for _, match in pairs(cup.matches) do
        local own = cup.field[match.a].uid == player.uid and 1 or cup.field[match.b].uid == player.uid and 2 or nil
        if own and begun(cup, match) then
            local opponent = cup.field[own == 1 and match.b or match.a]
            list[#list + 1] = {
                finalNum = match.finalNum, mid = match.mid, win = match.winner == own, oppDisp = dispOf(opponent),
                status = player.cup.claimed[key(match.finalNum, match.mid)] == cup.day,
            }
        end
    end
    table.sort(list, function(x, y) return x.finalNum < y.finalNum end)
    return list
end

local function signed(player)
    local day = player.cup.signedFor
    return day > clock.day() or day == clock.day() and clock.now() < drawTime()
end

local function stateOf(player)
    return { signed = signed(player), maxBet = MAX_BETS, score = player.cup.score }
end

function Cup.init(player)
    local cup = theDay()
    local paid = cup and settle(cup, player)
    return {
        cup = stateOf(player), process = processOf(cup, player), mTable = cup and tableOf(cup) or {}, bets = betsOf(cup, player),
        item = paid and bag.stack(player, tables.config("ITEM_SKYLIGHT")) or nil,
    }
end

function Cup.signUp(player)
    need(clock.now() >= today(config().signUpHour), "notReady")
    need(not signed(player), "limit")
    player.cup.signedFor = clock.now() < drawTime() and clock.day() or clock.day() + 1
    return { cup = stateOf(player) }
end

local function matchOf(cup, args)
    return need(cup and cup.matches[key(uint(args.finalNum, 2, 1024), uint(args.mid, 1, 512))], "gone")
end

-- Bets close when the pairing's round begins.
function Cup.bet(player, args)
    local cup = theDay()
    local match = matchOf(cup, args)
    local side = uint(args.betUser, 1, 2)
    need(match.finalNum <= 8 and not begun(cup, match), "notReady")
    local feeder = cup.matches[key(match.finalNum * 2, match.mid * 2)]
    need(feeder and begun(cup, feeder), "notReady")
    local mine = betsOf(cup, player)
    need(#mine < MAX_BETS, "attempts")
    need(not lists.find(mine, function(bet) return bet.finalNum == match.finalNum and bet.mid == match.mid end), "limit")
    local cost = config()["betCost" .. match.finalNum]
    local change = bag.take(player, tables.config("ITEM_SKYLIGHT"), cost)
    local bet = {
        id = store.newId("cupBet", 1), day = cup.day, finalNum = match.finalNum, mid = match.mid, betUser = side, result = 0,
        status = false, cost = cost,
    }
    table.insert(player.cup.bets, bet)
    player.cup.bets = lists.filter(player.cup.bets, function(each) return each.day == cup.day end)
    local rate1, rate2 = ratesOf(cup, match)
    return {
        rate1 = rate1, rate2 = rate2, item_change = change,
        bet = { id = bet.id, finalNum = bet.finalNum, mid = bet.mid, betUser = side, result = 0, status = false },
    }
end

local function ownSide(cup, match, player)
    return cup.field[match.a].uid == player.uid and 1 or cup.field[match.b].uid == player.uid and 2 or nil
end

function Cup.mReward(player, args)
    local cup = theDay()
    local match = matchOf(cup, args)
    local side = need(ownSide(cup, match, player), "gone")
    need(begun(cup, match) and match.winner == side, "notReady")
    local id = key(match.finalNum, match.mid)
    need(player.cup.claimed[id] ~= cup.day, "claimed")
    player.cup.claimed[id] = cup.day
    return { drops = awards.grant(player, awards.COIN, 0, WIN_COINS[match.finalNum] or QUALIFY_COINS) }
end

-- The replay of one of the player's matches or of the last eight.
function Cup.mRep(player, args)
    local cup = theDay()
    local match = matchOf(cup, args)
    need(begun(cup, match) and match.record and (match.finalNum <= 8 or ownSide(cup, match, player)), "gone")
    return {}, tourney.unhex(match.record)
end

function Cup.rank(player)
    local cup = theDay()
    if cup then settle(cup, player) end
    local ranked = lists.filter(players.all(), function(each) return each.server == player.server and each.cup.score > 0 end)
    table.sort(ranked, function(a, b) return a.cup.score > b.cup.score or a.cup.score == b.cup.score and a.uid < b.uid end)
    return {
        cupRank = lists.map(ranked, function(each)
            return { uid = each.uid, lv = each.user.lv, name = each.user.name, lid = lineUp.leader(each), ldid = 0, score = each.cup.score }
        end),
    }
end

-- For scenarios: the time of day, and the winning side of each pairing fought today ("8:1" = 2).
function protocol.controls.cup()
    local cup = theDay()
    local winners = json.object()
    for id, match in pairs(cup and cup.matches or {}) do winners[id] = match.winner end
    return { seconds = clock.now() - clock.startOfDay(), winners = winners }
end

return tourney
