-- `player.heroes` holds heroes by id, in their form in the protocol but with `spent` in place of "potential".
-- `player.souls` holds counts by hero id, and `player.dresses` levels by dress id.
local heroes = {}

local CURVE_TOP, CURVE_SCALE = 180, 61.98916
local LEVELS_PER_PLAYER_LEVEL = 3

-- { level, promotion, skill level } by hero id.
local NEW = { [104] = { 1 }, [201] = { 1 }, [101] = { 1 } }
local VETERAN = {
    [401] = { 170, 3, 6 }, [404] = { 165, 2, 5 }, [402] = { 150, 1, 4 }, [405] = { 120, 0, 3 },
    [301] = { 168, 5, 7 }, [302] = { 160, 4, 6 }, [303] = { 160, 4, 5 }, [304] = { 145, 2, 4 },
    [307] = { 140, 2, 4 }, [305] = { 90, 1, 2 }, [308] = { 80, 1, 2 }, [309] = { 45 },
    [201] = { 60, 2, 2 }, [202] = { 55, 1 }, [203] = { 30 }, [204] = { 1 }, [190] = { 40 },
    [101] = { 12 }, [102] = { 8 }, [104] = { 20 },
}
local VETERAN_SOULS = {
    [401] = 64, [403] = 60, [406] = 22, [301] = 75, [302] = 18, [306] = 42, [310] = 12, [201] = 40,
    [202] = 25, [205] = 14, [208] = 6, [101] = 30, [102] = 24, [103] = 16, [104] = 20, [106] = 12,
}

local ffi = require("ffi")
local function float(number)
    return tonumber(ffi.new("float", number))
end

function heroes.base(wid)
    return assert(tables.row("warrior_base_info", wid), "no hero " .. tostring(wid))
end

function heroes.grade(wid)
    return tables.row("warrior_grade_info", heroes.base(wid).realGrade)
end

-- The highest level of this player's heroes, equipment and gundams.
function heroes.levelCap(player)
    return LEVELS_PER_PLAYER_LEVEL * player.user.lv
end

-- The total experience at which that hero reaches a level; nil above the last.
function heroes.expAt(wid, level)
    local row = tables.row("warrior_lv_exp", level)
    return row and row["total" .. heroes.base(wid).realGrade]
end

-- All the training potential of a level. Rounded as the client does, which works out the spent part from it.
local function fullPotential(wid, level)
    local base, share = heroes.base(wid), float(1 - float(heroes.grade(wid).growthRate))
    local function curve(at) return float((float(1.05) ^ float((at - 1) / 3) - 1) * CURVE_SCALE * share) end
    local amount, step = curve(math.min(level, CURVE_TOP)), float(curve(CURVE_TOP) - curve(CURVE_TOP - 1))
    for _ = CURVE_TOP + 1, level do amount = float(amount + step) end
    local growth = float(float(float(base.attackGrowth) + float(base.defenceGrowth)) + float(base.hpGrowth) / 8)
    return math.floor(float(amount * growth))
end

-- The "warrior" member of a reply.
function heroes.record(hero)
    local record = lists.copy(hero)
    record.potential, record.spent = math.max(fullPotential(hero.wid, hero.lv) - hero.spent, 0), nil
    return record
end

function heroes.records(player)
    return lists.map(player.heroes, heroes.record)
end

-- An owned hero; refuses the request for any other.
function heroes.owned(player, wid)
    return need(player.heroes[uint(wid)], "gone")
end

-- Battle experience, as the client adds it.
function heroes.addExp(hero, exp)
    hero.exp = hero.exp + exp
    while hero.exp >= (heroes.expAt(hero.wid, hero.lv + 1) or math.huge) do hero.lv = hero.lv + 1 end
    if not heroes.expAt(hero.wid, hero.lv + 1) then hero.exp = heroes.expAt(hero.wid, hero.lv) end
end

local function newHero(wid, level, promotion, skillLevel)
    local skill = tables.row("skill", heroes.base(wid).skill)
    local skillRow = tables.where("skill_lv_exp", { grade = skill.grade, level = skillLevel or 1 })[1]
    return {
        wid = wid, lv = level, exp = heroes.expAt(wid, level), uplv = promotion or 0, slv = skillRow.level, sexp = skillRow.exp,
        spent = 0, hpadd = 0, attadd = 0, defadd = 0, dressId = 0, developItemNum = 0,
    }
end

-- The "soul" member of a reply: the whole stack.
function heroes.soul(player, wid)
    return { wid = wid, num = player.souls[wid] or 0, HPTS = 0 }
end

function heroes.souls(player)
    return lists.map(player.souls, function(_, wid) return heroes.soul(player, wid) end)
end

-- Takes souls, or refuses the request.
function heroes.takeSouls(player, wid, count)
    local left = (player.souls[wid] or 0) - uint(count)
    need(left >= 0, "items")
    player.souls[wid] = left > 0 and left or nil
end

players.share("heroes", function(owned, player)
    for wid, state in pairs(player.veteran and VETERAN or NEW) do owned[wid] = newHero(wid, unpack(state)) end
    if player.veteran then owned[301].dressId = 501 end
end)

players.share("souls", function(counts, player)
    for wid, count in pairs(player.veteran and VETERAN_SOULS or {}) do counts[wid] = count end
end)

players.share("dresses", function(levels, player)
    if player.veteran then levels[501], levels[503] = 1, 1 end
end)

awards.singleKind(awards.WARRIOR, "warrior", function(player, wid)
    player.heroes[wid] = newHero(wid, 1)
    return heroes.record(player.heroes[wid])
end)

-- Nobody owns a hero twice: a second one comes as the souls that would recruit it.
awards.substitute(awards.WARRIOR, function(player, wid)
    return player.heroes[wid] and { awards.SOUL, wid, heroes.grade(wid).recruitSouls }
end)

awards.kind(awards.SOUL, "soul", function(player, wid, count)
    player.souls[wid] = (player.souls[heroes.base(wid).id] or 0) + count
    return { wid = wid, num = count, HPTS = 0 }
end)

awards.kind(awards.DRESS, "dress", function(player, id)
    assert(tables.row("dress", id), "no dress " .. tostring(id))
    player.dresses[id] = player.dresses[id] or 1
    return { id = id, lv = player.dresses[id] }
end)

return heroes
