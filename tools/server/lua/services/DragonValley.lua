-- The king tomb: each slot of a player (opened by VIP level, data/vip_KingTomb) holds at most one tomb. A search finds
-- one, kept by guardians or held by another player; beating its defenders (with up to two guild mates) occupies it,
-- and it yields coins and an extra output until its end. Robbing a held tomb takes ROB_SHARE of what it has made, and
-- leaves its holder the rest to collect. `player.tombs` keeps the slots by number, `player.tombLog` the robberies and
-- `player.assistBonuses` what the player earned helping guild mates. A guild mate assists once a day.
local DragonValley = service("DragonValley")
local Guild = require("services.Guild")

local NOTHING_FOUND = "5602"
-- The types that a player's searches find in turn; every second search finds a tomb held by another player, when
-- there is one.
local FOUND = { 4, 2, 5, 3, 1 }
local PRODUCTION = 2 * clock.HOUR
local COINS_A_SECOND = { 0.4, 0.6, 0.8, 1.1, 1.5 } -- by tomb type
local ROB_SHARE = 0.3
local ASSIST_COINS = 2000
-- The guardians of an unheld tomb, one for each defending row.
local GUARDIANS = { { id = 703, level = 6 }, { id = 705, level = 8 }, { id = 702, level = 10 } }

players.share("tombs", function(tombs) tombs.slots, tombs.searches, tombs.assisted = json.object({}), 0, {} end)
players.share("tombLog", function() end)
-- The sample world's guild mates have been helped before.
players.share("assistBonuses", function(list, player)
    if not player.veteran or peers.is(player) then return end
    for index, peer in ipairs({ 1, 2 }) do
        list[index] = {
            id = index, assistName = peers.get(peer).user.name, assistLv = peers.get(peer).user.lv, treasureType = index + 1,
            addTs = clock.now() - index * clock.HOUR, bonusData = { { type = awards.COIN, id = 0, count = ASSIST_COINS * index } },
        }
    end
end)

players.onNewDay(function(player) player.tombs.searches, player.tombs.assisted = 0, {} end)

local function control()
    return store.section("kingTomb", function(state) state.emptyUntil = 0 end)
end

local function slotOf(player, id)
    local slot = uint(id, 1, tables.config("TOMBS_NUM"))
    local row = need(tables.row("vip_KingTomb", slot), "gone")
    need(player.user.vip >= row.vip, "vip")
    return slot, player.tombs.slots[tostring(slot)]
end

local function fighter(player, die)
    local wid = lineUp.leader(player)
    local dress = player.heroes[wid] and player.heroes[wid].dressId or 0
    return { uid = player.uid, name = player.user.name, lv = player.user.lv, sid = dress ~= 0 and dress or wid, die = die or false }
end

-- Coins and extra output made from `from` to `to`, a sped-up stretch counting twice.
local function madeBetween(tomb, to)
    if tomb.occupyTs == 0 then return 0, 0 end
    local until_ = math.min(to, tomb.endTs)
    local seconds = until_ - tomb.occupyTs
    if tomb.speedUpTs ~= 0 then seconds = (tomb.speedUpTs - tomb.occupyTs) + 2 * (until_ - tomb.speedUpTs) end
    local row = tables.row("KingTombItem", tomb.extraOutputType)
    local perHour = row and row["type" .. tomb.treasureType] or 0
    return math.floor(seconds * tomb.coinOutput), perHour * math.floor(seconds / clock.HOUR), row
end

-- The "occupy" member: the slot's tomb as the client reads it.
local function record(slot, tomb)
    local data = lists.copy(tomb)
    data.treasureId = slot
    local holder = tomb.occupyId ~= 0 and players.get(tomb.occupyId)
    local held = holder and holder.tombs.slots[tostring(tomb.heldSlot)]
    data.occupyInfo = held and { treasureType = held.treasureType, occupyTs = held.occupyTs, coinOutput = held.coinOutput,
        extraOutputType = held.extraOutputType, speedUpTs = held.speedUpTs } or json.object({})
    data.heldSlot = nil
    return data
end

local function list(player)
    local tombs = {}
    for key, tomb in pairs(player.tombs.slots) do tombs[#tombs + 1] = record(tonumber(key), tomb) end
    table.sort(tombs, function(a, b) return a.treasureId < b.treasureId end)
    return tombs
end

-- A producing tomb of another player that may be found, or nil.
local function heldElsewhere(player)
    for _, peer in ipairs(peers.all()) do
        if peer.uid ~= player.uid then
            for key, tomb in pairs(peer.tombs.slots) do
                if tomb.occupyTs ~= 0 and not tomb.isRob and clock.now() < tomb.endTs then return peer, tonumber(key), tomb end
            end
        end
    end
end

local function newTomb(type)
    return {
        treasureType = type, searchTs = clock.now(), endTs = 0, occupyTs = 0, occupyId = 0, isRob = false, speedUpTs = 0,
        coinOutput = COINS_A_SECOND[type], extraOutputType = (type - 1) % 3 + 1, bonus = {}, attackUserData = {},
        defendUserData = {},
    }
end

-- The sample world: the guilds' newcomers each hold a tomb that they took an hour ago, for nine hours.
local function seedPeers()
    local state = control()
    if state.seeded then return end
    state.seeded = true
    for index, peer in ipairs(peers.all()) do
        if peer.guild.gid ~= 0 and not peer.veteran then
            local tomb = newTomb(index % 3 + 1)
            tomb.occupyTs, tomb.endTs = clock.now() - clock.HOUR, clock.now() + 8 * clock.HOUR
            peer.tombs.slots["1"] = tomb
        end
    end
end

function DragonValley.getOccupyList(player)
    seedPeers()
    return { occupyList = list(player), searchTimes = player.tombs.searches, allAssistUserIds = player.tombs.assisted }
end

-- Free searches first, then a price that rises with each.
function DragonValley.search(player, args)
    seedPeers()
    local slot, old = slotOf(player, args.id)
    need(not old or old.occupyTs == 0 or old.isRob or clock.now() >= old.endTs, "notReady")
    local free, done = tables.config("TOMBS_FREE_FIND_NUM"), player.tombs.searches
    if done >= free then
        local step, most = tables.config("TOMBS_FIND_YUAN"), tables.config("TOMBS_MAX_FIND_YUAN")
        user.pay(player, { point = math.min(step * (done + 1 - free), most) })
    end
    need(clock.now() >= control().emptyUntil, NOTHING_FOUND)
    player.tombs.searches = done + 1
    local peer, peerSlot, held = nil, nil, nil
    if done % 2 == 1 then peer, peerSlot, held = heldElsewhere(player) end
    local tomb = newTomb(held and held.treasureType or FOUND[done % #FOUND + 1])
    if held then
        tomb.occupyId, tomb.heldSlot = peer.uid, peerSlot
        tomb.defendUserData = { fighter(peer) }
    else
        local fights = tables.row("KingTombType", tomb.treasureType).fightNum
        for row = 1, fights do
            local guard = GUARDIANS[row]
            tomb.defendUserData[row] = { uid = 0, name = "Tomb Guardian", lv = guard.level, sid = guard.id, die = false }
        end
    end
    player.tombs.slots[tostring(slot)] = tomb
    return { occupy = record(slot, tomb), user = user.record(player) }
end

local function guardianSide(tomb)
    local monsters = {}
    for row, defender in ipairs(tomb.defendUserData) do
        monsters[row] = { id = GUARDIANS[row].id, level = GUARDIANS[row].level, position = row, boss = row == 1 }
        if defender.die then monsters[row].strength = 0.01 end
    end
    return battle.monsterSide(monsters, "Tomb Guardians")
end

local function logRobbery(player, entry)
    local log = player.tombLog
    table.insert(log, 1, entry)
    while #log > 20 do table.remove(log) end
end

-- The player and the chosen guild mates fight the defenders; a win occupies the tomb, or robs it from its holder.
function DragonValley.battleStart(player, args)
    local slot, tomb = slotOf(player, args.id)
    need(tomb and tomb.occupyTs == 0 and clock.now() - tomb.searchTs <= tables.config("TOMBS_TIMELIMIT"), "gone")
    local guild = Guild.guildOf(player)
    local mates = {}
    for _, uid in ipairs(type(args.assist) == "table" and args.assist or {}) do
        local mate = need(guild and lists.find(guild.members, function(id) return id == uint(uid) and id ~= player.uid end) and players.get(uint(uid)), "gone")
        need(not lists.find(player.tombs.assisted, function(id) return id == mate.uid end), "limit")
        mates[#mates + 1] = mate
    end
    need(#mates < tables.row("KingTombType", tomb.treasureType).fightNum, "limit")
    local holder = tomb.occupyId ~= 0 and players.get(tomb.occupyId)
    local held = holder and holder.tombs.slots[tostring(tomb.heldSlot)]
    local right = held and battle.playerSide(holder) or guardianSide(tomb)
    local outcome = battle.fight({ left = battle.playerSide(player), right = right })
    tomb.attackUserData = { fighter(player, not outcome.won) }
    for _, mate in ipairs(mates) do
        tomb.attackUserData[#tomb.attackUserData + 1] = fighter(mate)
        table.insert(player.tombs.assisted, mate.uid)
    end
    local data = { dragonEnd = true, dragonWin = outcome.won }
    if not outcome.won then
        player.tombs.slots[tostring(slot)] = nil
        data.occupy = record(slot, tomb)
        return data, outcome.record
    end
    if held then
        local coins = madeBetween(held, clock.now())
        local taken = math.floor(coins * ROB_SHARE)
        held.isRob, held.endTs, held.bonus = true, clock.now(), { { type = awards.COIN, coin = coins - taken } }
        data.drops = taken > 0 and awards.grant(player, awards.COIN, 0, taken) or nil
        local kind = held.treasureType
        logRobbery(player, { treasureType = kind, name = holder.user.name, lv = holder.user.lv, addTs = clock.now(),
            bonus = { { type = awards.COIN, coin = taken } }, lose = {} })
        logRobbery(holder, { treasureType = kind, name = player.user.name, lv = player.user.lv, addTs = clock.now(),
            bonus = {}, lose = { { type = awards.COIN, coin = taken } } })
        tomb.occupyId, tomb.heldSlot = 0, nil
    end
    for _, mate in ipairs(mates) do
        local bonuses = mate.assistBonuses
        bonuses[#bonuses + 1] = { id = store.newId("assistBonus", 100), assistName = player.user.name, assistLv = player.user.lv,
            treasureType = tomb.treasureType, addTs = clock.now(), bonusData = { { type = awards.COIN, id = 0, count = ASSIST_COINS } } }
    end
    for _, defender in ipairs(tomb.defendUserData) do defender.die = true end
    tomb.occupyTs, tomb.endTs = clock.now(), clock.now() + PRODUCTION
    data.occupy = record(slot, tomb)
    return data, outcome.record
end

-- Doubles the speed of the rest of the production, once, for the points of the hours left.
function DragonValley.speedUp(player, args)
    local slot, tomb = slotOf(player, args.id)
    need(tomb and tomb.occupyTs ~= 0 and not tomb.isRob and clock.now() < tomb.endTs and tomb.speedUpTs == 0, "notReady")
    local left = tomb.endTs - clock.now()
    user.pay(player, { point = math.ceil(left / clock.HOUR) * tables.config("TOMBS_SPEED_YUAN") })
    tomb.speedUpTs, tomb.endTs = clock.now(), clock.now() + math.ceil(left / 2)
    return { occupy = record(slot, tomb), user = user.record(player) }
end

-- Collects a finished tomb's output, or what a robbed one kept, and empties the slot.
function DragonValley.occupyFinish(player, args)
    local slot, tomb = slotOf(player, args.id)
    need(tomb and tomb.occupyTs ~= 0 and (tomb.isRob or clock.now() >= tomb.endTs), "notReady")
    local list = {}
    if tomb.isRob then
        for _, award in ipairs(tomb.bonus) do list[#list + 1] = { award.type, 0, award.coin } end
    else
        local coins, extra, row = madeBetween(tomb, tomb.endTs)
        list[1] = { awards.COIN, 0, coins }
        if row and extra > 0 then list[2] = { row.itemType == 1 and awards.ITEM or awards.POINT, row.itemId, extra } end
    end
    player.tombs.slots[tostring(slot)] = nil
    return { drops = #list > 0 and awards.grantAll(player, list) or nil }
end

local function bonusRows(player)
    return lists.map(player.assistBonuses, function(bonus)
        local row = lists.copy(bonus)
        row.bonusData = lists.map(bonus.bonusData, function(award) return { type = award.type, coin = award.count } end)
        return row
    end)
end

function DragonValley.getAssistBonusList(player)
    return { assistBonusList = bonusRows(player) }
end

local function grantBonuses(player, chosen)
    local list, kept = {}, {}
    for _, bonus in ipairs(player.assistBonuses) do
        if chosen(bonus) then
            for _, award in ipairs(bonus.bonusData) do list[#list + 1] = { award.type, award.id, award.count } end
        else
            kept[#kept + 1] = bonus
        end
    end
    need(#list > 0, "gone")
    player.assistBonuses = kept
    return { drops = awards.grantAll(player, list) }
end

function DragonValley.getAssistBonus(player, args)
    local id = uint(args.id)
    return grantBonuses(player, function(bonus) return bonus.id == id end)
end

function DragonValley.getAllAssistBonus(player)
    return grantBonuses(player, function() return true end)
end

function DragonValley.getLog(player)
    return { occupyLogList = player.tombLog }
end

-- `kingTomb {emptyFor}`: for that many seconds every search finds nothing (5602).
function protocol.controls.kingTomb(args)
    control().emptyUntil = clock.now() + uint(args.emptyFor or 0)
    return { emptyUntil = control().emptyUntil }
end
