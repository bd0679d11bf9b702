-- The friends team dungeon: chapters of several battles fought with the player's line-up and heroes that friends
-- lend, their health carried from battle to battle, buff items placed before each battle, sweeps of chapters cleared
-- long ago, paid resets, and the help rewards that a lender collects. `player.dungeon` is the "friendDungeon" member
-- of replies; `player.helpRewards` lists what the player earned by lending, one entry per borrower.
local Friend = service("Friend")

local LOCKED, NO_RESETS, FRIEND_GONE, NO_FRIEND = "4301", "4303", "4312", "4313"
local HELP_GIFT = 1000 -- coins, for each time a friend borrows the player's hero
local BUFFS = { r = 9093, h = 9094, e = 9095 } -- revival, recover, enhance
local ENHANCE = 1.3
local MONSTERS = { 701, 703, 705, 704, 706 }

local function fresh(dungeon)
    dungeon.cd, dungeon.cr, dungeon.fid, dungeon.ih, dungeon.warriors, dungeon.hfList = 0, 0, 0, false, {}, {}
end

players.share("dungeon", function(dungeon)
    fresh(dungeon)
    dungeon.rt, dungeon.cList, dungeon.hcList, dungeon.tc, dungeon.ta = 0, {}, {}, {}, {}
end)
players.share("helpRewards")

players.onNewDay(function(player)
    local dungeon = player.dungeon
    dungeon.rt, dungeon.tc, dungeon.ta = 0, {}, {}
end)

local function has(list, value) return lists.find(list, function(each) return each == value end) ~= nil end

local function add(list, value)
    if not has(list, value) then list[#list + 1] = value end
end

local function highest(list)
    local top = 0
    for _, id in ipairs(list) do top = math.max(top, id) end
    return top
end

-- The two chapter tables, by mode.
local function tablesOf(hero)
    return hero and { chapter = "team_chapter_hero", battle = "team_battle_hero", drop = "team_drop_hero", clear = "hcList" }
        or { chapter = "team_chapter", battle = "team_battle", drop = "team_drop", clear = "cList" }
end

local function friendPositions(row, hero)
    if not hero then return { row.friendPos } end
    local positions = {}
    for value in tostring(row.fpos):gmatch("%d+") do positions[#positions + 1] = tonumber(value) end
    return positions
end

-- The grid slot (from 1) that a friend's hero takes for its line-up position (from 1); nil for position 0.
local function slotOf(position)
    local index = math.floor((position + 1) / 2) - 1
    return index >= 0 and index + 1 or nil
end

local function isUnlocked(player, row, hero)
    local dungeon = player.dungeon
    if hero then return player.user.lv >= row.unlockLv and highest(dungeon.hcList) >= row.unlockChapter end
    return row.id <= highest(dungeon.cList) + 1
end

local function chapterOf(player, id, hero)
    local row = need(tables.row(tablesOf(hero).chapter, uint(id)), "gone")
    need(isUnlocked(player, row, hero), LOCKED)
    return row
end

-- What a friend lends: the first two heroes of his line-up, the front one and the one behind.
local function lent(other)
    local units = battle.playerSide(other).units
    local function record(unit)
        if not unit or unit.type ~= 1 then return { wid = 0 } end
        local hero = other.heroes[unit.sid]
        return { wid = unit.sid, up = hero and hero.uplv or 0, did = unit.dress_id or 0, slv = unit.skillLevel,
            f = math.floor(unit.max_hp / 8 + unit.attack + unit.defence) }
    end
    return { fw = record(units[1]), bw = record(units[2] or units[1]) }
end

-- A friend's hero for a grid slot: the front one for an odd slot index, the back one for an even. It fights at the
-- level that the borrower sees, the borrower's own times the dungeon's multiplier.
local function lentUnit(player, other, slot)
    local records = lent(other)
    local shown = (slot - 1) % 2 == 1 and records.fw or records.bw
    local level = player.user.lv * tables.config("TEAM_LEVEL_MULTIPLIER")
    local unit = battle.monsterSide({ { id = need(shown.wid ~= 0 and shown.wid, FRIEND_GONE), level = level, position = slot } }).units[1]
    unit.is_boss, unit.is_show, unit.dress_id = nil, nil, shown.did
    return unit, shown
end

local function friendOf(player, uid)
    need(has(player.friends.list, uint(uid)), FRIEND_GONE)
    return need(players.get(uid), FRIEND_GONE)
end

-- The lender earns a help reward from the borrower.
local function rewardLender(lender, borrower)
    local entry = lists.find(lender.helpRewards, function(each) return each.friendId == borrower.uid end)
    if not entry then
        entry = { friendId = borrower.uid, fname = borrower.user.name, gift = 0 }
        lender.helpRewards[#lender.helpRewards + 1] = entry
    end
    entry.gift = entry.gift + HELP_GIFT
end

local function borrow(player, other)
    need(not has(player.dungeon.ta, other.uid), FRIEND_GONE)
    add(player.dungeon.ta, other.uid)
    rewardLender(other, player)
end

-- The run's line-up, full of health: the player's own heroes and, in the friends' slots, theirs.
local function startRun(player, row, hero, allies)
    local dungeon = player.dungeon
    fresh(dungeon)
    dungeon.cd, dungeon.ih = row.id, hero
    local units = {}
    for _, unit in ipairs(battle.playerSide(player).units) do
        if unit.type == 1 then units[unit.position] = unit end
    end
    for _, ally in ipairs(allies) do
        local slot = slotOf(ally.p)
        units[slot] = ally.unit
        units[slot].position = slot
        if hero then dungeon.hfList[#dungeon.hfList + 1] = { p = ally.p, f = ally.other.uid } end
    end
    if not hero then dungeon.fid = allies[1].other.uid end
    for slot = 1, 9 do
        local unit = units[slot]
        if unit then
            dungeon.warriors[#dungeon.warriors + 1] = {
                pos = slot, wid = unit.sid, did = unit.dress_id or 0, lv = unit.level, uplv = 0, hp = unit.max_hp,
                maxHp = unit.max_hp, unit = unit,
            }
        end
    end
end

-- The buffs placed on the run's heroes, each taking its item from the bag; the client counts them off itself.
local function applyBuffs(player, buffs)
    if type(buffs) ~= "table" then return end
    local wanted = {}
    for _, buff in ipairs(buffs) do
        need(type(buff) == "table")
        local warrior = need(lists.find(player.dungeon.warriors, function(each) return each.pos == buff.pos end))
        for flag, item in pairs(BUFFS) do
            if buff[flag] then
                wanted[item] = (wanted[item] or 0) + 1
                warrior[flag] = true
            end
        end
    end
    for item, count in pairs(wanted) do bag.take(player, item, count) end
    for _, warrior in ipairs(player.dungeon.warriors) do
        if warrior.r and warrior.hp == 0 then warrior.hp = math.floor(warrior.maxHp * tables.config("TEAM_REVIVAL_PERCENT") / 100) end
        if warrior.h and warrior.hp > 0 then
            warrior.hp = math.min(warrior.maxHp, warrior.hp + math.floor(warrior.maxHp * tables.config("TEAM_RECOVER_PERCENT") / 100))
        end
    end
end

local function leftSide(player)
    local units = {}
    for _, warrior in ipairs(player.dungeon.warriors) do
        if warrior.hp > 0 then
            local unit = lists.copy(warrior.unit)
            unit.hp = warrior.hp
            if warrior.e then
                if warrior.pos % 2 == 0 then unit.attack = unit.attack * ENHANCE else unit.defence = unit.defence * ENHANCE end
            end
            units[#units + 1] = unit
        end
    end
    need(#units > 0, "notReady")
    local side = { name = player.user.name, user_id = player.user.uid, level = player.user.lv, units = units, speed = 0 }
    for _, unit in ipairs(units) do side.speed = side.speed + unit.speed end
    return side
end

local function enemySide(row, hero, turn)
    local wave = tables.where(tablesOf(hero).battle, { chapter = row.id, turn = turn })[1]
    local level = 2 * row.id + turn + (hero and 10 or 0)
    local monsters = { { id = wave and wave.leader or MONSTERS[1], level = level + 2, position = 1, boss = true } }
    for index = 2, math.min(1 + turn, #MONSTERS) do
        monsters[index] = { id = MONSTERS[index], level = level, position = index + 2, strength = 0.6 }
    end
    local leader = heroes.base(monsters[1].id)
    return battle.monsterSide(monsters, leader.name), wave
end

local function chapterDrops(player, row, hero)
    local list = lists.map(tables.where(tablesOf(hero).drop, { group = row.dropDetails }), function(drop)
        return { drop.type, drop.dropId, drop.count }
    end)
    return awards.grantAll(player, list)
end

local function clear(player, row, hero)
    local dungeon = player.dungeon
    add(dungeon[tablesOf(hero).clear], row.id)
    add(dungeon.tc, row.id)
end

-- What the client sees of the dungeon: the warriors without what only the server keeps.
local function record(player)
    local dungeon = lists.copy(player.dungeon)
    dungeon.warriors = lists.map(player.dungeon.warriors, function(warrior)
        return { pos = warrior.pos, wid = warrior.wid, did = warrior.did, lv = warrior.lv, uplv = warrior.uplv,
            hp = warrior.hp, maxHp = warrior.maxHp }
    end)
    return dungeon
end

local function fight(player, row, hero, args)
    local dungeon = player.dungeon
    applyBuffs(player, args.buffs)
    local turn = dungeon.cr + 1
    local right, wave = enemySide(row, hero, turn)
    local outcome = battle.fight({ left = leftSide(player), right = right, scene = wave and wave.scene or 1 })
    for _, unit in ipairs(outcome.left.units) do
        local warrior = lists.find(dungeon.warriors, function(each) return each.pos == unit.position end)
        if warrior then warrior.hp = unit.hp end
    end
    for _, warrior in ipairs(dungeon.warriors) do warrior.r, warrior.h, warrior.e = nil, nil, nil end
    local data = { win = outcome.won, grade = outcome.grade }
    if not outcome.won then
        add(dungeon.tc, row.id)
        fresh(dungeon)
    elseif turn >= row.turns then
        clear(player, row, hero)
        data.drops = chapterDrops(player, row, hero)
        fresh(dungeon)
    else
        dungeon.cr = turn
    end
    data.friendDungeon = record(player)
    return data, outcome.record
end

-- A new run may start when the chapter is open and not yet fought today.
local function canStart(player, row)
    need(player.dungeon.cd == 0, "notReady")
    need(not has(player.dungeon.tc, row.id), NO_RESETS)
end

function Friend.dungeon(player) return { friendDungeon = record(player) } end

function Friend.go(player, args)
    local dungeon = player.dungeon
    local row = chapterOf(player, args.id, false)
    if dungeon.cd == 0 then
        canStart(player, row)
        need(uint(args.progress) == 0, "notReady")
        local other = friendOf(player, uint(args.friendId))
        local slot = need(slotOf(row.friendPos))
        local unit, shown = lentUnit(player, other, slot)
        need(shown.wid == uint(args.wid), FRIEND_GONE)
        borrow(player, other)
        startRun(player, row, false, { { p = row.friendPos, other = other, unit = unit } })
    else
        need(dungeon.cd == row.id and not dungeon.ih and uint(args.progress) == dungeon.cr, "notReady")
    end
    return fight(player, row, false, args)
end

function Friend.hGo(player, args)
    local dungeon = player.dungeon
    local row = chapterOf(player, args.id, true)
    if dungeon.cd == 0 then
        canStart(player, row)
        need(type(args.fids) == "table")
        local positions = friendPositions(row, true)
        need(#args.fids == #positions, NO_FRIEND)
        local allies, seen = {}, {}
        for _, entry in ipairs(args.fids) do
            need(type(entry) == "table" and has(positions, entry.p) and not seen[entry.p] and not seen["f" .. tostring(entry.f)])
            seen[entry.p], seen["f" .. tostring(entry.f)] = true, true
            local other = friendOf(player, uint(entry.f))
            local unit, shown = lentUnit(player, other, need(slotOf(entry.p)))
            need(shown.wid == uint(entry.w), FRIEND_GONE)
            allies[#allies + 1] = { p = entry.p, other = other, unit = unit }
        end
        for _, ally in ipairs(allies) do borrow(player, ally.other) end
        startRun(player, row, true, allies)
    else
        need(dungeon.cd == row.id and dungeon.ih, "notReady")
    end
    return fight(player, row, true, args)
end

-- A sweep: a chapter far enough behind the best cleared one gives its drops without the battles.
local function rush(player, row, hero, friendIds)
    canStart(player, row)
    need(row.rushChapter <= highest(player.dungeon[tablesOf(hero).clear]), "notReady")
    for _, uid in ipairs(friendIds) do borrow(player, friendOf(player, uint(uid))) end
    local drops = chapterDrops(player, row, hero)
    clear(player, row, hero)
    return { friendDungeon = record(player), drops = drops }
end

function Friend.rush(player, args)
    return rush(player, chapterOf(player, args.id, false), false, { args.friendId })
end

function Friend.hRush(player, args)
    need(type(args.fids) == "table" and #args.fids > 0)
    local row = chapterOf(player, args.id, true)
    need(#args.fids == #friendPositions(row, true), NO_FRIEND)
    return rush(player, row, true, lists.map(args.fids, function(entry)
        need(type(entry) == "table")
        return entry.f
    end))
end

-- A chapter fought today may be fought again, for points, as often as the VIP level allows.
function Friend.resetDungeon(player, args)
    local dungeon = player.dungeon
    local id = uint(args.id)
    need(has(dungeon.tc, id), "notReady")
    need(dungeon.rt < user.vip(player).teamResets, NO_RESETS)
    user.pay(player, { point = tables.config("TEAM_RESET_COST") })
    dungeon.rt = dungeon.rt + 1
    dungeon.tc = lists.filter(dungeon.tc, function(each) return each ~= id end)
    return { user = user.record(player), friendDungeon = record(player) }
end

function Friend.getNewReward(player) return { newReward = #player.helpRewards } end

function Friend.getReward(player) return { dungeonRewards = player.helpRewards } end

local function collect(player, entries)
    need(#entries > 0, "claimed")
    local total = 0
    for _, entry in ipairs(entries) do total = total + entry.gift end
    player.helpRewards = lists.filter(player.helpRewards, function(each) return not has(entries, each) end)
    return { drops = awards.grant(player, awards.COIN, 0, total) }
end

function Friend.reward(player, args)
    local uid = uint(args.friendId)
    return collect(player, lists.filter(player.helpRewards, function(each) return each.friendId == uid end))
end

function Friend.rewardAll(player) return collect(player, player.helpRewards) end

-- A friend (a peer of the roster by its place, or a player by `account`) borrows the last player's hero for a sweep of
-- the first chapter, so that the player has a help reward to collect.
function protocol.controls.teamBorrow(args)
    local lender = need(players.get(store.section("status").lastLogin or 0), "gone")
    local borrower = args.account and players.open(args.account, lender.server) or peers.get(args.peer or 1)
    rewardLender(lender, borrower)
    return { helpRewards = lender.helpRewards }
end

-- The friends service lists what each friend lends.
return { lent = lent }
