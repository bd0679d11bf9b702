-- The campaign. A stage takes `steps` runs, of which the last is its battle; `user.mid` is the furthest stage won.
local Explore = service("Explore")
local activeness = require("services.Activity")

local CLOSED, NOT_WON, RESTING = "1201", "1202", "1203"
local UNLIMITED, BEST_GRADE = 999, 3
local VETERAN_PROGRESS = 305
local BATTLE_GAIN = 3 -- times that of a walk
local WALK_PRESTIGE, BATTLE_PRESTIGE, ITEM_PRESTIGE = 2, 10, 10
local LONGEST_SWEEP = 10 -- runs
local ALL_STAR_GEMS, MOVIE_GEMS = 60, 20

local function stagesOf(cid)
    return tables.where("map", { chapter = cid })
end

-- The client works this out in single precision; the margin makes up for that.
local function prestigeCap(player, cid)
    return math.floor(tables.row("chapter", cid).prestige * user.vip(player).prestigeRatio + 1e-4)
end

players.share("campaign", function(campaign, player)
    campaign.stages, campaign.chapters = {}, {}
    if not player.veteran then return end
    player.user.mid = VETERAN_PROGRESS
    -- Each chapter holds the prestige that its stages' walks and battles earned, the first one all of it.
    local earned = {}
    for _, stage in ipairs(tables.rows("map")) do
        if stage.id > VETERAN_PROGRESS then break end
        campaign.stages[stage.id] = { mid = stage.id, score = BEST_GRADE, times = stage.steps, todayTimes = 0, lastBattleTs = 0 }
        earned[stage.chapter] = (earned[stage.chapter] or 0) + WALK_PRESTIGE * (stage.steps - 1) + BATTLE_PRESTIGE
    end
    for cid, pres in pairs(earned) do
        pres = cid == 1 and prestigeCap(player, cid) or math.min(pres, prestigeCap(player, cid))
        campaign.chapters[cid] = { cid = cid, pres = pres, af = 0, grade_award = false, video_award = false }
    end
end)

players.onNewDay(function(player)
    for _, record in pairs(player.campaign.stages) do record.todayTimes = 0 end
end)

local function isOpen(player, stage)
    local rows = tables.rows("map")
    local _, index = lists.find(rows, function(row) return row == stage end)
    return index == 1 or rows[index - 1].id <= player.user.mid
end

local function isChapterOpen(player, cid)
    local first = stagesOf(cid)[1]
    return first ~= nil and isOpen(player, first)
end

-- The stage's row and the player's record of it; a closed stage refuses the request.
local function openStage(player, mid)
    local stage, records = need(tables.row("map", uint(mid)), "gone"), player.campaign.stages
    need(isOpen(player, stage), CLOSED)
    records[mid] = records[mid] or { mid = mid, score = 0, times = 0, todayTimes = 0, lastBattleTs = 0 }
    return stage, records[mid]
end

-- The player's record of the chapter, as the protocol has it; a closed chapter refuses the request.
local function openChapter(player, cid)
    need(isChapterOpen(player, uint(cid)), CLOSED)
    local records = player.campaign.chapters
    records[cid] = records[cid] or { cid = cid, pres = 0, af = 0, grade_award = false, video_award = false }
    records[cid].great_num = #lists.filter(player.campaign.stages, function(record)
        return record.score == BEST_GRADE and tables.row("map", record.mid).chapter == cid
    end)
    return records[cid]
end

local function addPrestige(player, cid, amount)
    local chapter = openChapter(player, cid)
    chapter.pres = math.max(chapter.pres, math.min(chapter.pres + amount, prestigeCap(player, cid)))
    return chapter
end

local function runsLeft(stage, record)
    return stage.dailyRuns == UNLIMITED and math.huge or stage.dailyRuns - record.todayTimes
end

-- The player's privilege of that column, or the VIP level that the configuration names.
local function needRight(player, column, vipKey)
    local privileged = lists.find(user.privileges(player), function(each) return tables.row("privileges", each.id)[column] == 1 end)
    need(privileged or player.user.vip >= tables.config(vipKey), "vip")
end

-- Grants the gains of that many walks and won battles, and returns them with the new totals. The client adds them itself.
local function settle(player, stage, record, walks, wins)
    local reward, shares = tables.row("map_reward", stage.id), walks + BATTLE_GAIN * wins
    local gains = { exp = reward.exp * shares, coin = reward.coin * shares, wExp = reward.heroExp * wins }
    user.addExp(player, gains.exp)
    awards.grant(player, awards.COIN, 0, gains.coin)
    lineUp.addExp(player, gains.wExp)
    local chapter = addPrestige(player, stage.chapter, WALK_PRESTIGE * walks + BATTLE_PRESTIGE * wins)
    gains.pres, gains.great_num, gains.power = chapter.pres, chapter.great_num, user.power(player)
    gains.times, gains.todayTimes = record.times, record.todayTimes
    return gains
end

-- The drops of that many won battles; the first `certain` of them are not left to chance.
local function loot(player, stage, wins, certain)
    local reward, found = tables.row("map_reward", stage.id), 0
    for win = 1, wins do
        if win <= certain or math.random(100) <= reward.dropChance then found = found + reward.dropCount end
    end
    return found > 0 and awards.grant(player, stage.dropType, stage.dropId, found) or {}
end

local function fight(player, stage)
    local reward = tables.row("map_reward", stage.id)
    local strength, scene = reward.strength, reward.scene ~= 0 and reward.scene or stage.chapter
    local monsters = lists.map(tables.where("map_monster", { map = stage.id }), function(row)
        return {
            id = row.monster, level = row.level, position = row.position, strength = strength,
            boss = row.boss == 1, reserve = row.reserve == 1,
        }
    end)
    return battle.fight({
        left = battle.playerSide(player), right = battle.monsterSide(monsters, stage.name), scene = scene, map = stage.id,
    })
end

function Explore.getC(player)
    local chapters = {}
    for _, stage in ipairs(tables.rows("map")) do
        if isOpen(player, stage) then chapters[stage.chapter] = openChapter(player, stage.chapter) end
    end
    return { chapters = lists.values(chapters) }
end

function Explore.get(player, args)
    openChapter(player, args.cid)
    return {
        explores = lists.map(stagesOf(args.cid), function(stage)
            return isOpen(player, stage) and select(2, openStage(player, stage.id)) or nil
        end),
    }
end

-- A lost battle counts as a walk that gets nowhere, so the next run is that battle again.
function Explore.exec(player, args)
    local stage, record = openStage(player, args.mid)
    need(runsLeft(stage, record) > 0, "attempts")
    user.pay(player, { power = stage.power })
    record.todayTimes = record.todayTimes + 1

    local outcome = (record.times + 1) % stage.steps == 0 and fight(player, stage)
    local won, drop = outcome and outcome.won, nil
    if outcome then record.lastBattleTs = clock.now() end
    if won or not outcome then record.times = record.times + 1 end
    if won then
        drop = loot(player, stage, 1, record.score == 0 and 1 or 0)[1]
        record.score, player.user.mid = math.max(record.score, outcome.grade), math.max(player.user.mid, stage.id)
    end
    local run = settle(player, stage, record, won and 0 or 1, won and 1 or 0)
    activeness.count(player, "stage")
    run.battle, run.grade = outcome ~= false, outcome and outcome.grade or 0
    return { pve = run, drop = drop }, outcome and outcome.record or nil
end

local function restLeft(player)
    return player.user.lastRush + tables.config("PVE_RUSH_CD_TIME") - clock.now()
end

-- Makes as many runs as it may, and wins their battles unfought.
function Explore.rush(player, args)
    local stage, record = openStage(player, args.mid)
    needRight(player, "rush", "PVE_RUSH_MIN_VIPLEV")
    need(record.score > 0, NOT_WON)
    need(restLeft(player) <= 0, RESTING)
    need(runsLeft(stage, record) > 0, "attempts")
    local runs = math.max(math.min(LONGEST_SWEEP, runsLeft(stage, record), math.floor(user.power(player) / stage.power)), 1)
    user.pay(player, { power = runs * stage.power })

    local wins = math.floor((record.times % stage.steps + runs) / stage.steps)
    record.times, record.todayTimes, player.user.lastRush = record.times + runs, record.todayTimes + runs, clock.now()
    activeness.count(player, "stage", runs)
    return {
        user = { lastRush = player.user.lastRush },
        rush = settle(player, stage, record, runs - wins, wins),
        drops = loot(player, stage, wins, 0),
    }
end

-- A gem for each minute that is left.
function Explore.clearRushCD(player)
    need(player.user.vip >= tables.config("PVE_RUSH_MIN_USEPOINT_VIPLEV"), "vip")
    user.pay(player, { point = user.discounted(player, math.max(restLeft(player), 0) / clock.MINUTE) })
    player.user.lastRush = 0
    return { user = user.record(player) }
end

-- Gives back the day's runs of a stage that has none left.
function Explore.onceMore(player, args)
    local stage, record = openStage(player, args.mid)
    needRight(player, "onceMore", "PVE_EXPLORE_ONCE_MORE_VIPLEV")
    need(runsLeft(stage, record) <= 0)
    user.pay(player, { point = user.discounted(player, tables.row("products", tables.config("PRODUCT_PVE_EXEC_TIMES")).price) })
    record.todayTimes = 0
    return { todayTimes = 0, user = user.record(player) }
end

function Explore.cAward(player, args)
    local chapter = openChapter(player, args.cid)
    local box = need(tables.where("chapter", { chapter = args.cid, boxVip = uint(args.vip) })[1], "gone")
    local flag = 2 ^ (math.max(box.boxVip, 1) - 1)
    need(bit.band(chapter.af, flag) == 0, "claimed")
    need(player.user.vip >= box.boxVip, "vip")
    need(chapter.pres >= prestigeCap(player, args.cid), "notReady")
    chapter.af = chapter.af + flag
    return { drops = awards.grant(player, box.boxType, box.boxId, box.boxCount) }
end

-- Marks one of the chapter's rewards as collected, and grants its gems.
local function collect(player, chapter, flag, gems, earned)
    need(not chapter[flag], "claimed")
    need(earned, "notReady")
    chapter[flag] = true
    return { chapter = chapter, drop = awards.grant(player, awards.POINT, 0, gems)[1] }
end

function Explore.gradeAward(player, args)
    local chapter = openChapter(player, args.cid)
    return collect(player, chapter, "grade_award", ALL_STAR_GEMS, chapter.great_num >= #stagesOf(args.cid))
end

function Explore.getVideoAward(player, args)
    local chapter, stages = openChapter(player, args.cid), stagesOf(args.cid)
    return collect(player, chapter, "video_award", MOVIE_GEMS, player.user.mid >= stages[#stages].id)
end

-- Takes no more items than the chapter has room for.
function Explore.usePrestigeItem(player, args)
    local chapter = openChapter(player, args.cid)
    local missing = prestigeCap(player, chapter.cid) - chapter.pres
    need(missing > 0, "limit")
    local count = math.min(uint(args.num, 1), math.ceil(missing / ITEM_PRESTIGE))
    return {
        item_change = bag.take(player, tables.config("ADDPRES"), count),
        chapter = addPrestige(player, args.cid, count * ITEM_PRESTIGE),
    }
end
