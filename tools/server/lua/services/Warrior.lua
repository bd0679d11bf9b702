local Warrior = service("Warrior")

local TOP_PROMOTION, TOP_SKILL_LEVEL, TRAINING_LEVEL = 10, 10, 20
local EXPERIENCE_CARRIER = 2
local SOUL_COLUMNS = { [2] = "blueSouls", [3] = "purpleSouls", [4] = "redSouls" }
-- What one grade of transfer moves: its pill, the shares of experience and skill experience, and of the training pills
-- that come back to the bag.
local TRANSFERS = {
    [1] = { pill = "ITEM_CHUANGONGDAN1", exp = 0.8, pills = 0.4 },
    [2] = { pill = "ITEM_CHUANGONGDAN2", exp = 1, pills = 0.5 },
}

-- `player.training.results` holds the pending results by hero id, in their form in the protocol; `draws` counts the
-- draws so far.
players.share("training", function(training)
    training.results, training.draws = {}, 0
end)

protocol.onInit(function(player, data)
    data.warriors = heroes.records(player)
    data.dresses = lists.map(player.dresses, function(level, id) return { id = id, lv = level } end)
    data.potBuffs = lists.values(player.training.results)
end)

function Warrior.get(player)
    return { warriors = heroes.records(player) }
end

function Warrior.getOne(player, args)
    return { warrior = heroes.record(heroes.owned(player, args.wid)) }
end

function Warrior.setDress(player, args)
    local hero, id = heroes.owned(player, args.wid), uint(args.dressId)
    need(id == 0 or player.dresses[id] and tables.row("dress", id).warrior == hero.wid)
    hero.dressId = id
    return { warrior = heroes.record(hero) }
end

-- The client raises the promotion and takes the souls itself.
function Warrior.up(player, args)
    local hero = heroes.owned(player, args.wid)
    local column = need(SOUL_COLUMNS[heroes.base(hero.wid).colourGrade])
    need(hero.uplv < TOP_PROMOTION, "limit")
    heroes.takeSouls(player, hero.wid, tables.row("warrior_up_soul", hero.uplv + 1)[column])
    hero.uplv = hero.uplv + 1
    return {}
end

local function skillRows(hero)
    return tables.where("skill_lv_exp", { grade = tables.row("skill", heroes.base(hero.wid).skill).grade })
end

-- The next skill level costs one skill scroll for each point of skill experience that it still lacks.
function Warrior.sLvUp(player, args)
    local hero = heroes.owned(player, args.wid)
    need(hero.slv < TOP_SKILL_LEVEL, "limit")
    local scroll = tables.config("ITEM_NEILIDAN")
    local next = need(lists.find(skillRows(hero), function(row) return row.level == hero.slv + 1 end), "limit")
    bag.take(player, scroll, math.max(next.exp - hero.sexp, 0))
    hero.slv, hero.sexp = next.level, math.max(hero.sexp, next.exp)
    return { warrior = heroes.record(hero), item = bag.stack(player, scroll) }
end

-- A seeded draw, so that a player's trainings come out the same on every run.
local function draw(player, least, most)
    player.training.draws = player.training.draws + 1
    local x = (player.training.draws * 2654435761 + (tonumber(player.uid) or 0) * 40503) % 4294967296
    return least + x % (most - least + 1)
end

-- One training of `times` rounds. Premium rounds lose nothing; every point gained costs potential, and a trained value
-- never falls below 0.
local function train(player, hero, times, premium)
    local left = heroes.record(hero).potential
    need(left > 0, "limit")
    local floor = premium and 0 or -3
    local hp, att, def = 0, 0, 0
    for _ = 1, times do
        hp, att, def = hp + draw(player, floor * 4, 24), att + draw(player, floor, 6), def + draw(player, floor, 5)
    end
    hp, att, def = math.max(hp, -hero.hpadd), math.max(att, -hero.attadd), math.max(def, -hero.defadd)
    local cost = math.max(att, 0) + math.max(def, 0) + math.ceil(math.max(hp, 0) / 8)
    if cost > left then
        local share = left / cost
        hp, att, def = math.floor(hp * share), math.floor(att * share), math.floor(def * share)
        cost = math.max(att, 0) + math.max(def, 0) + math.ceil(math.max(hp, 0) / 8)
    end
    return { hp = hp, att = att, def = def, cost = cost }
end

function Warrior.develop(player, args)
    local hero, mode = heroes.owned(player, args.wid), uint(args.type, 1, 4)
    need(hero.lv >= TRAINING_LEVEL, "level")
    local times = mode >= 3 and tables.config("WARRIOR_DEV_ONCE_MAX") or 1
    local pill = tables.config("ITEM_PEIYANGDAN")
    bag.take(player, pill, times)
    if mode % 2 == 0 then user.pay(player, { point = user.discounted(player, times * tables.config("WARRIOR_DEV_COST")) }) end
    local result = train(player, hero, times, mode % 2 == 0)
    result.wid, result.type = hero.wid, mode
    player.training.results[hero.wid] = result
    hero.developItemNum = hero.developItemNum + times
    return { potBuff = result, warrior = heroes.record(hero), item = bag.stack(player, pill), user = user.record(player) }
end

-- Kept, the client adds the changes itself: the reply carries only the potential that is left.
function Warrior.confirmDev(player, args)
    local hero, act = heroes.owned(player, args.wid), uint(args.act, 2, 3)
    local result = need(player.training.results[hero.wid], "gone")
    player.training.results[hero.wid] = nil
    if act == 3 then return {} end
    hero.hpadd, hero.attadd, hero.defadd = hero.hpadd + result.hp, hero.attadd + result.att, hero.defadd + result.def
    hero.spent = hero.spent + result.cost
    return { warrior = { wid = hero.wid, potential = heroes.record(hero).potential } }
end

-- The level at that total experience, no higher than the player's limit.
local function levelAt(player, hero)
    local cap = heroes.levelCap(player)
    while hero.lv < cap and hero.exp >= (heroes.expAt(hero.wid, hero.lv + 1) or math.huge) do hero.lv = hero.lv + 1 end
    if hero.lv >= cap then hero.exp = math.min(hero.exp, heroes.expAt(hero.wid, hero.lv)) end
end

function Warrior.inherit(player, args)
    local grade = need(TRANSFERS[args.type])
    local source, target = heroes.owned(player, args.fid), heroes.owned(player, args.tid)
    need(source ~= target and source.lv > 1)
    need(target.lv < heroes.levelCap(player), "level")
    local carrier = heroes.base(source.wid).type == EXPERIENCE_CARRIER
    need(not (carrier and lists.find(lineUp.manned(player), function(p) return p.wid == source.wid end)))
    local stone, pill = tables.config(grade.pill), tables.config("ITEM_PEIYANGDAN")
    bag.take(player, stone, 1)
    target.exp = target.exp + math.floor(source.exp * grade.exp)
    levelAt(player, target)
    local skill = lists.find(skillRows(target), function(row) return row.level == TOP_SKILL_LEVEL end)
    target.sexp = math.min(target.sexp + math.floor(source.sexp * grade.exp), skill and skill.exp or math.huge)
    for _, row in ipairs(skillRows(target)) do
        if row.exp <= target.sexp and row.level > target.slv then target.slv = row.level end
    end
    local returned = math.floor(source.developItemNum * grade.pills)
    if returned > 0 then player.bag[pill] = bag.count(player, pill) + returned end
    local drained = { wid = source.wid, lv = 1, exp = 0, uplv = source.uplv, slv = 1, sexp = 0, spent = 0, hpadd = 0,
        attadd = 0, defadd = 0, dressId = source.dressId, developItemNum = 0 }
    player.heroes[source.wid] = not carrier and drained or nil
    return {
        warriors = { heroes.record(drained), heroes.record(target) },
        items_change = { { itemId = stone, num = -1 }, returned > 0 and { itemId = pill, num = returned } or nil },
    }
end
