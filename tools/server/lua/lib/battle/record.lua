-- Writes a battle in the byte form. Members are named as in the JSON form, but "fight_factor" is a plain ratio.
local ATTACK, SKILL, BUFF = 1, 2, 3
local DAMAGE, ADD_BUFF, REMOVE_BUFF, HEAL, DIALOG = 1, 2, 3, 4, 7
local LONGEST_NAME = 255

local function bytes(width, value)
    value = math.floor(value or 0)
    assert(value >= 0 and value < 256 ^ width, "a number does not fit the battle record")
    local parts = {}
    for i = 1, width do parts[i], value = value % 256, math.floor(value / 256) end
    return string.char(unpack(parts))
end

local function u8(value) return bytes(1, value) end
local function u16(value) return bytes(2, value) end
local function u32(value) return bytes(4, value) end
local function bit(flag) return flag and 1 or 0 end

local function counted(count, list, write)
    list = list or {}
    return count(#list) .. table.concat(lists.map(list, write))
end

local function writeUnit(unit)
    return u8(unit.id) .. u32(unit.sid) .. u16(unit.level) .. u32(unit.max_hp) .. u32(unit.hp) .. u8(unit.position) .. u8(0)
        .. u32((unit.fight_factor or 1) * 10000) .. u8(bit(unit.is_boss)) .. u32(unit.dress_id) .. u8(bit(unit.is_show ~= false))
        .. u8(unit.type or 1)
end

local function writeForce(force)
    local name = (force.name or ""):sub(1, LONGEST_NAME)
    return u8(force.id) .. u8(#name) .. name .. u32(force.speed) .. u32(force.user_id) .. u8(bit(force.is_mob))
        .. u16(force.level) .. counted(u8, force.units, writeUnit)
end

local function resultBody(result)
    if result.type == DAMAGE then
        return u32(result.damage) .. u8(bit(result.is_critical) + 2 * bit(result.is_dodge) + 4 * bit(result.is_block))
    end
    if result.type == ADD_BUFF or result.type == REMOVE_BUFF then return u32(result.buff_id) end
    if result.type == HEAL then return u32(result.heal) .. u8(bit(result.is_critical)) end
    return result.type == DIALOG and u32(result.dialog_id) or ""
end

local function writeResult(result)
    return u8(result.type) .. u8(result.actor) .. resultBody(result)
end

local function actionBody(action)
    if action.type == SKILL then return u32(action.skill_id) .. u8(action.position) .. counted(u8, action.coactors, u8) end
    if action.type == BUFF then return u32(action.buff_id) end
    assert(action.type == ATTACK, "no such kind of action")
    return ""
end

local function writeAction(action)
    return u8(action.type) .. u8(action.actor) .. actionBody(action) .. counted(u8, action.results, writeResult)
end

return function(battle)
    return u32(battle.scene) .. u32(battle.map) .. u8(battle.grade) .. u8(battle.winner) .. counted(u8, battle.forces, writeForce)
        .. counted(u16, battle.actions, writeAction)
end
