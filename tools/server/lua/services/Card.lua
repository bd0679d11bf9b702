-- Recruit draws: each type's free draws and their cool-down, and what a draw brings. A draw of a type earns soul
-- points while the soul exchange runs.
local Card = service("Card")
local activeness = require("services.Activity")

local TEN_DRAW, TEN = 4, 10
local MONSTERS = 700 -- ids from here on are only met in battle

-- The heroes that each type draws from, by colour grade with their weights; a type-1 draw mostly brings souls.
local POOLS = {
    [1] = { grades = { [1] = 6, [2] = 3 }, souls = 0.7 },
    [2] = { grades = { [2] = 6, [3] = 3, [4] = 1 }, souls = 0 },
    [3] = { grades = { [3] = 7, [4] = 3 }, souls = 0 },
    [4] = { grades = { [1] = 3, [2] = 4, [3] = 2, [4] = 1 }, souls = 0.5 },
}

-- By type: the free draws left of the day and the time of the last. Every free draw counts, and each day brings the
-- type's free draws back; the cool-down still runs between two of them.
players.share("cards", function(cards)
    for _, row in ipairs(tables.rows("lottery")) do
        cards[row.type] = { times = row.freeDraws, ts = 0, is_paid = false }
    end
end)

players.onNewDay(function(player)
    for _, row in ipairs(tables.rows("lottery")) do player.cards[row.type].times = row.freeDraws end
end)

local function record(player, type)
    local row, state = tables.row("lottery", type), player.cards[type]
    -- The client takes off the player's discount itself.
    return { type = type, times = state.times, ts = state.ts, price = row.price, is_paid = state.is_paid }
end

local function records(player)
    return lists.map(tables.rows("lottery"), function(row) return record(player, row.type) end)
end

protocol.onInit(function(player, data) data.cards = records(player) end)

function Card.get(player)
    return { cards = records(player) }
end

local function isFree(row, state)
    return row.coolDown > 0 and state.times > 0 and clock.now() >= state.ts + row.coolDown
end

local function pickHero(pool)
    local grades = {}
    for grade, weight in pairs(pool.grades) do grades[#grades + 1] = { grade = grade, weight = weight } end
    table.sort(grades, function(a, b) return a.grade < b.grade end)
    local grade = lists.pick(grades).grade
    local heroes = lists.filter(tables.rows("warrior_base_info"), function(base)
        return base.colourGrade == grade and base.type == 1 and base.id < MONSTERS
    end)
    table.sort(heroes, function(a, b) return a.id < b.id end)
    return lists.pick(heroes).id
end

local function drawOne(player, pool)
    local wid = pickHero(pool)
    if math.random() < pool.souls then return awards.grant(player, awards.SOUL, wid, math.random(2, 5))[1] end
    return awards.grant(player, awards.WARRIOR, wid, 1)[1]
end

-- A paid draw takes the discounted price; a free one a free draw, which only a type with a cool-down has.
function Card.draw(player, args)
    local type = uint(args.type, 1, 99)
    local row = need(tables.row("lottery", type), "gone")
    local state, cost = player.cards[type], uint(args.cost, 0, 1) == 1
    local data = {}
    if cost then
        user.pay(player, { point = user.discounted(player, row.price) })
        if type == TEN_DRAW then state.is_paid = true end
        data.user = user.record(player)
    else
        need(isFree(row, state), "notReady")
        state.times = state.times - 1
        state.ts = clock.now()
    end
    local pool = POOLS[type] or POOLS[1]
    if type == TEN_DRAW then
        data.drops = {}
        for _ = 1, TEN do data.drops[#data.drops + 1] = drawOne(player, pool) end
    else
        data.drop = drawOne(player, pool)
    end
    data.card = record(player, type)
    activeness.count(player, "recruit")
    local exchange = player.soulExchange
    local earned = tables.row("soul_point", type)
    if exchange and earned and clock.now() < exchange.endTs then
        exchange.point = exchange.point + earned.points
        data.soulExchange = { point = exchange.point }
    end
    return data
end
