-- The tower: rounds climbed floor by floor at a chosen difficulty, buffs bought with tower power between fights, paid
-- continues after a loss, points for the shop and the day's ranking. `player.tower` is the "tower" member of replies,
-- with the floors of all time in "total", and `player.towerBonus` the "tower_add" member.
local Tower = service("Tower")
local activeness = require("services.Activity")

local ROUND_ENDED, TOO_FEW_POINTS, TOO_LITTLE_POWER = "1707", "1708", "1709"
local CLIMBING, CONTINUE_OFFERED, NO_ROUND = 1, 3, 0
-- By difficulty: the power and the points that a won floor gives, and how much stronger its monsters are.
local POWER, POINTS = { 1, 3, 5 }, { 1, 3, 5 }
-- A floor's monsters: their level at floor 0 and what each floor adds, their strength at floor 0 and the floors that
-- double it. Every difficulty's first floor is within reach of a new party; a harder one grows faster.
local FLOORS = {
    { level = 5, levelStep = 3, strength = 0.6, doubling = 10 },
    { level = 6, levelStep = 3.5, strength = 0.7, doubling = 6 },
    { level = 7, levelStep = 4, strength = 0.8, doubling = 3 },
}
local BUFF_EVERY = 3 -- floors
local JUMP_FROM = 70 -- the automatic climb needs a floor above 69 passed, and starts from the tens below it
local BONUS_ITEM = 5005
local MONSTERS = { 701, 703, 705, 702, 704, 706 }
-- A buff's kind gives the bonus that it raises.
local BUFF_STATS = { "att", "def", "hp", "speed", "crit", "block", "dodge" }
local BUFF_CHOICES = { { bid = 1, value = 10, cost = 2 }, { bid = 2, value = 10, cost = 2 }, { bid = 3, value = 15, cost = 3 } }
local PEER_FLOORS = { 42, 37, 30, 26, 21, 9, 7, 7, 4, 2 }

local function noBonuses()
    return { hp = 0, att = 0, def = 0, speed = 0, dodge = 0, crit = 0, block = 0 }
end

players.share("tower", function(climb, player)
    local values = {
        mid = 0, mnum = 0, oldnum = player.veteran and 55 or 0, scores = 0, rnum = 0, rstatus = NO_ROUND, item_lv = 1,
        last_hard = player.veteran and 72 or 0, points = player.veteran and 240 or 0, buffstr = {}, continue = 0,
        lid = 0, m_item = json.object({}), total = player.veteran and 400 or 0,
    }
    for name, value in pairs(values) do climb[name] = value end
end)
players.share("towerBonus", function(bonus)
    for name, value in pairs(noBonuses()) do bonus[name] = value end
end)

local function endRound(player)
    local climb = player.tower
    climb.rstatus, climb.mid, climb.scores, climb.continue, climb.buffstr = NO_ROUND, 0, 0, 0, {}
    player.towerBonus = noBonuses()
end

players.onNewDay(function(player)
    local climb = player.tower
    climb.oldnum, climb.mnum, climb.rnum = climb.mnum, 0, 0
    endRound(player)
end)

local function hasRound(climb)
    return climb.rnum < tables.config("TOWER_MAX_NUM") and climb.rstatus ~= CLIMBING and climb.rstatus ~= CONTINUE_OFFERED
end

-- A new round at that floor, with a fresh difficulty for the bonus item.
local function beginRound(player, floor)
    local climb = player.tower
    need(hasRound(climb), "attempts")
    endRound(player)
    climb.rnum, climb.rstatus, climb.mid = climb.rnum + 1, CLIMBING, floor
    climb.item_lv = math.random(3)
    climb.m_item = { itemId = BONUS_ITEM, num = 1 }
end

local function climbing(player, status)
    local climb = player.tower
    need(climb.rstatus == status, ROUND_ENDED)
    return climb
end

local function floorSide(floor, difficulty)
    local monsters, rise = {}, FLOORS[difficulty]
    for position = 1, 3 + math.min(math.floor(floor / 10), 3) do
        monsters[position] = {
            id = MONSTERS[position], level = math.floor(rise.level + rise.levelStep * floor), position = position,
            strength = rise.strength * (1 + floor / rise.doubling), boss = position == 1,
        }
    end
    return battle.monsterSide(monsters, string.format("Floor %d", floor))
end

local function offerBuffs(climb)
    climb.buffstr = lists.map(BUFF_CHOICES, function(choice, index)
        return { id = index, bid = choice.bid, value = choice.value, cost = choice.cost }
    end)
end

function Tower.get(player)
    return { tower = player.tower, tower_add = player.towerBonus }
end

function Tower.start(player)
    beginRound(player, 1)
    return Tower.get(player)
end

-- Floors already passed are won without a fight being shown; the bonus item comes with the fight of its difficulty.
function Tower.fight(player, args)
    local difficulty = uint(args.lv, 1, 3)
    local climb = climbing(player, CLIMBING)
    need(#climb.buffstr == 0, "notReady")
    local outcome = battle.fight({ left = battle.playerSide(player), right = floorSide(climb.mid, difficulty) })
    local data = { win = outcome.won, grade = outcome.grade }
    if not outcome.won then
        climb.rstatus = CONTINUE_OFFERED
    else
        climb.scores, climb.points = climb.scores + POWER[difficulty], climb.points + POINTS[difficulty]
        climb.mnum, climb.last_hard = climb.mnum + 1, math.max(climb.last_hard, climb.mid)
        climb.total = climb.total + 1
        activeness.count(player, "tower")
        if difficulty == climb.item_lv then data.drops = awards.grant(player, awards.ITEM, climb.m_item.itemId, climb.m_item.num) end
        if climb.mid % BUFF_EVERY == 0 then offerBuffs(climb) end
        climb.mid, climb.item_lv = climb.mid + 1, math.random(3)
    end
    data.tower, data.buff = climb, climb.buffstr
    return data, outcome.record
end

-- The client takes the cost off itself and clears the offer, so the reply leaves the climb out.
function Tower.setBuff(player, args)
    local climb = climbing(player, CLIMBING)
    local buff = need(lists.find(climb.buffstr, function(each) return each.id == uint(args.id) end), "gone")
    need(climb.scores >= buff.cost, TOO_LITTLE_POWER)
    climb.scores, climb.buffstr = climb.scores - buff.cost, {}
    local stat = BUFF_STATS[buff.bid] or BUFF_STATS[1]
    player.towerBonus[stat] = player.towerBonus[stat] + buff.value / 100
    return { tower_add = player.towerBonus }
end

-- The price of the next continue at the player's VIP level, as the continue page shows it.
local function continuePrice(player, done)
    local rows, vip = tables.rows("towercontinue"), player.user.vip
    local row, allowance = nil, 0
    for _, each in ipairs(rows) do
        if each.times == done + 1 then row = each end
        if each.vip == vip then allowance = math.max(allowance, each.times) end
    end
    if not row then row, allowance = need(rows[#rows], "gone"), rows[#rows].times end
    need(done < allowance, "vip")
    if row.coinFactor ~= 0 then
        return row, { coin = row.coinFactor * math.floor(1.12 ^ ((3 * player.user.lv - 1) / 3)) }
    end
    return row, { point = user.discounted(player, row.needPoint) }
end

function Tower.goOn(player)
    local climb = climbing(player, CONTINUE_OFFERED)
    local row, price = continuePrice(player, climb.continue)
    user.pay(player, price)
    climb.continue, climb.rstatus = climb.continue + 1, CLIMBING
    local bonus = player.towerBonus
    for _, stat in ipairs({ "att", "def", "hp" }) do bonus[stat] = bonus[stat] + row.buffPercent / 100 end
    return { tower = climb, tower_add = bonus, user = user.record(player) }
end

-- The client opens its failed page at once and asks for the climb when it closes.
Tower["end"] = function(player)
    climbing(player, CONTINUE_OFFERED)
    endRound(player)
    return {}
end

-- Climbs the floors below the last ten passed at once, with what they would have given at normal difficulty.
function Tower.jump(player)
    local climb = player.tower
    need(climb.last_hard >= JUMP_FROM, "notReady")
    local floor = math.floor(climb.last_hard / 10) * 10
    beginRound(player, floor)
    climb.mnum, climb.scores, climb.points = climb.mnum + floor - 1, (floor - 1) * 3, climb.points + (floor - 1) * 5
    climb.total = climb.total + floor - 1
    return { tower = climb, tower_add = player.towerBonus, drops = awards.grant(player, awards.COIN, 0, (floor - 1) * 100) }
end

local function ranking(count)
    local rows = {}
    for _, each in ipairs(players.all()) do
        local floors = count(each)
        if floors > 0 then
            local leader = lineUp.leader(each)
            rows[#rows + 1] = {
                uid = each.uid, lv = each.user.lv, name = each.user.name, lid = leader, ldid = 0, mnum = floors,
                inrank = each.tower.total,
            }
        end
    end
    table.sort(rows, function(a, b) return a.mnum > b.mnum or a.mnum == b.mnum and a.uid < b.uid end)
    return rows
end

function Tower.rank(player)
    local rows = ranking(function(each) return each.tower.mnum end)
    local _, mine = lists.find(rows, function(row) return row.uid == player.uid end)
    return { towerranks = rows, myrank = mine or 0 }
end

-- Yesterday's floors; the peers climb as many every day.
function Tower.old_rank()
    for index, peer in ipairs(peers.all()) do peer.tower.oldnum = PEER_FLOORS[index] end
    return { towerranks = ranking(function(each) return each.tower.oldnum end) }
end

function Tower.reward(player, args)
    local climb, row = player.tower, need(tables.row("tower_exchange", uint(args.id)), "gone")
    need(climb.points >= row.needPoint, TOO_FEW_POINTS)
    climb.points = climb.points - row.needPoint
    return { tower = climb, drops = awards.grant(player, row.type, row.itemId, row.num) }
end
