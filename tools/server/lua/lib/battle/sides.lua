-- A side is a force of the record. Its units also carry what the simulation needs: attack, defence, speed and skills.
local sides = { HERO = 1, GUNDAM = 2 }

local GUNDAM_POSITION = 10
local STATS = { "hp", "attack", "defence" }
local GAIN_PER_PROMOTION = 0.025

local function heroStats(base, level)
    local steps = (1.05 ^ ((level - 1) / 3) - 1) * 62 * heroes.grade(base.id).growthRate
    local stats = {}
    for _, name in ipairs(STATS) do stats[name] = base[name] + base[name .. "Growth"] * steps end
    return stats
end

local function newUnit(base, level, position, stats)
    local hp = math.max(math.floor(stats.hp), 1)
    return {
        sid = base.id, type = sides.HERO, level = level, position = position, max_hp = hp, hp = hp,
        fight_factor = (hp / 8 + stats.attack + stats.defence) / hp,
        attack = stats.attack, defence = stats.defence, speed = base.speed,
        skill = base.skill, special = base.specialSkill, skillLevel = 1,
    }
end

local function addEquipment(stats, player, position)
    for _, equip in ipairs(lists.filter(player.equips, function(equip) return equip.pid == position.id end)) do
        local row = tables.row("equips", equip.eid)
        for _, name in ipairs(STATS) do
            if row[name] > 0 then stats[name] = stats[name] + row[name] + row.growth * (equip.lv - 1) end
        end
    end
end

local function heroUnit(player, position)
    local hero = player.heroes[position.wid]
    local base = heroes.base(hero.wid)
    local stats, trained = heroStats(base, hero.lv), { hp = hero.hpadd, attack = hero.attadd, defence = hero.defadd }
    for _, name in ipairs(STATS) do stats[name] = stats[name] * (1 + GAIN_PER_PROMOTION * hero.uplv) + trained[name] end
    addEquipment(stats, player, position)
    local unit = newUnit(base, hero.lv, position.pid, stats)
    unit.dress_id, unit.skillLevel = hero.dressId, hero.slv
    return unit
end

-- A gundam cannot be hit, and adds nothing to its side's power bar.
local function gundamUnit(gundam)
    local base = tables.row("gundam_baseinfo", gundam.gundamId)
    local attack = base.attack + base.attackGrowth * gundam.lv + base.ability + base.abilityGrowth * gundam.lv
    local unit = newUnit(base, gundam.lv, GUNDAM_POSITION, { hp = 1, attack = attack, defence = 0 })
    unit.type, unit.fight_factor = sides.GUNDAM, 0
    return unit
end

local function newSide(side)
    side.speed = 0
    for _, unit in ipairs(side.units) do side.speed = side.speed + unit.speed end
    return side
end

function sides.ofPlayer(player)
    local units = lists.map(lineUp.manned(player), function(position) return heroUnit(player, position) end)
    local gundam = lists.find(player.gundams, function(gundam) return gundam.infor end)
    units[#units + 1] = gundam and gundamUnit(gundam)
    return newSide({ name = player.user.name, user_id = player.user.uid, level = player.user.lv, units = units })
end

-- Each monster is { id, level, position, strength, boss, reserve, dialog }; only the id must be given.
function sides.ofMonsters(monsters, name)
    local level = 1
    local units = lists.map(monsters, function(monster, index)
        local base = heroes.base(monster.id)
        local stats = heroStats(base, monster.level or 1)
        for _, stat in ipairs(STATS) do stats[stat] = stats[stat] * (monster.strength or 1) end
        local unit = newUnit(base, monster.level or 1, monster.position or index, stats)
        unit.is_boss, unit.is_show, unit.dialog = monster.boss, not monster.reserve, monster.dialog
        level = math.max(level, unit.level)
        return unit
    end)
    return newSide({ name = name, is_mob = true, level = level, units = units })
end

return sides
