-- The hero trials: a few stages beside each campaign chapter, a free run of each a day, a condition on each (a win in
-- which no hero falls), the chapter's rewards for its conditions, and face-down cards after a win.
local Hero = service("Hero")
local activeness = require("services.Activity")

local CLOSED, NO_CARDS = "1301", "1302"
local FLAWLESS = 3 -- the grade of a win in which nobody fell
local CARDS = 6

players.share("heroTrials", function(trials)
    trials.stages, trials.achieves, trials.rewards = {}, {}, {}
end)

players.onNewDay(function(player)
    for _, record in pairs(player.heroTrials.stages) do record.todayTimes = 0 end
end)

local function stagesOf(cid)
    return tables.where("hero_map", { chapter = cid })
end

local function listOf(records, cid)
    local key = tostring(cid)
    records[key] = records[key] or {}
    return records[key]
end

local function isChapterOpen(player, cid)
    local row = tables.row("hero_chapter", cid)
    return row ~= nil and row.unlockMapId <= player.user.mid
end

-- The stage's row and the player's record of it; a stage is open once the one before it in its chapter was won.
local function openStage(player, mid)
    local stage = need(tables.row("hero_map", uint(mid)), "gone")
    need(isChapterOpen(player, stage.chapter), CLOSED)
    local records, stages = player.heroTrials.stages, stagesOf(stage.chapter)
    local key = tostring(stage.id)
    if not records[key] then
        local _, index = lists.find(stages, function(row) return row.id == stage.id end)
        local before = index > 1 and records[tostring(stages[index - 1].id)]
        need(index == 1 or (before and before.score > 0), CLOSED)
        records[key] = { mapId = stage.id, todayTimes = 0, score = 0, cards = {}, drawn = 0 }
    end
    return stage, records[key]
end

-- The cards as the client sees them: what each hides, and whether it was drawn.
local function shown(record)
    local open = record.drawn < tables.row("hero_map", record.mapId).drawMax
    return {
        mapId = record.mapId, todayTimes = record.todayTimes, score = record.score,
        cards = open and lists.map(record.cards, function(card) return { t = card.t, id = card.id, n = card.n, s = card.s } end) or {},
    }
end

-- Six cards from the chapter's pool, in an order of chance.
local function deal(stage)
    local pool, cards = tables.where("hero_card", { chapter = stage.chapter }), {}
    for index = 1, CARDS do
        local row = pool[math.random(#pool)]
        cards[index] = { t = row.type, id = row.award, n = row.count, s = 0 }
    end
    return cards
end

local function fight(player, stage)
    local monsters = lists.map(tables.where("hero_monster", { map = stage.id }), function(row)
        return { id = row.monster, level = row.level, position = row.position, strength = row.strength, boss = row.boss == 1 }
    end)
    return battle.fight({
        left = battle.playerSide(player), right = battle.monsterSide(monsters, stage.name), scene = stage.chapter, map = stage.id,
    })
end

function Hero.chapters(player)
    local chapters = {}
    for _, row in ipairs(tables.rows("hero_chapter")) do
        if isChapterOpen(player, row.id) then
            local claimed = listOf(player.heroTrials.rewards, row.id)
            chapters[#chapters + 1] = { cid = row.id, achieves = listOf(player.heroTrials.achieves, row.id), rewards = claimed }
        end
    end
    return { heroChapters = chapters }
end

function Hero.chapter(player, args)
    need(isChapterOpen(player, uint(args.cid)), CLOSED)
    local heroes = {}
    for _, stage in ipairs(stagesOf(args.cid)) do
        local record = player.heroTrials.stages[tostring(stage.id)]
        if record and record.score > 0 then heroes[#heroes + 1] = shown(record) end
    end
    return { heroes = heroes }
end

-- The day's free run. A win deals new cards; a flawless one meets the stage's condition.
function Hero.battle(player, args)
    local stage, record = openStage(player, args.mid)
    need(record.todayTimes < stage.dayTimes, "attempts")
    user.pay(player, { power = stage.power })
    record.todayTimes = record.todayTimes + 1

    local outcome = fight(player, stage)
    local settle, drops = { win = outcome.won, exp = 0, coin = 0, wExp = 0, aComp = false }, {}
    if outcome.won then
        local reward = tables.row("hero_reward", stage.id)
        activeness.count(player, "heroStage")
        settle.exp, settle.coin, settle.wExp = reward.exp, reward.coin, reward.heroExp
        user.addExp(player, settle.exp)
        awards.grant(player, awards.COIN, 0, settle.coin)
        lineUp.addExp(player, settle.wExp)
        if record.score == 0 then drops = awards.grant(player, stage.dropType, stage.dropId, 1) end
        record.score, record.cards, record.drawn = math.max(record.score, outcome.grade), deal(stage), 0
        local achieves = listOf(player.heroTrials.achieves, stage.chapter)
        settle.aComp = outcome.grade >= FLAWLESS or lists.find(achieves, function(id) return id == stage.achieveId end) ~= nil
        if settle.aComp and not lists.find(achieves, function(id) return id == stage.achieveId end) then
            achieves[#achieves + 1] = stage.achieveId
        end
    end
    return { heroSettle = settle, hero = shown(record), user = { pow = user.power(player) }, drops = drops }, outcome.record
end

-- Another run of a stage that was run today.
function Hero.onceMore(player, args)
    local stage, record = openStage(player, args.mid)
    need(player.user.vip >= tables.config("PVE_EXPLORE_ONCE_MORE_VIPLEV"), "vip")
    need(record.todayTimes >= stage.dayTimes, "invalid")
    user.pay(player, { point = tables.config("PVEHERO_YUANBAO") })
    record.todayTimes = 0
    return { hero = shown(record), user = user.record(player) }
end

-- Turns one card of the stage's set: the free ones first, then one for gems.
function Hero.draw(player, args)
    local stage, record = openStage(player, args.mid)
    need(#record.cards > 0 and record.drawn <= stage.drawMax, NO_CARDS)
    local paid = record.drawn >= stage.drawMax
    need((args.isPay == 1) == paid)
    if paid then user.pay(player, { point = tables.config("HERO_GET_REWARD_COST") }) end
    local hidden = lists.filter(record.cards, function(card) return card.s == 0 end)
    local card = hidden[math.random(#hidden)]
    card.s, record.drawn = 1, record.drawn + 1
    if record.drawn > stage.drawMax then record.cards = {} end
    local reply = { user = user.record(player) }
    reply.drop = awards.grant(player, card.t, card.id, card.n)[1]
    return reply
end

-- The rewards of a chapter's conditions are claimed in order, one for each condition met.
function Hero.achieveReward(player, args)
    local cid = uint(args.cid)
    need(isChapterOpen(player, cid), CLOSED)
    local claimed, met = listOf(player.heroTrials.rewards, cid), listOf(player.heroTrials.achieves, cid)
    local number = uint(args.id, 1, #met)
    need(number == #claimed + 1, "claimed")
    local row = tables.row("hero_chapter", cid)
    claimed[#claimed + 1] = number
    return { drops = awards.grant(player, row["type" .. number], row["id" .. number], row["count" .. number]) }
end
