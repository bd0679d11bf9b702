-- The fight itself: round by round, every unit acts once in the order of speed. A unit's `left` is its hit points now.
local sides = require("lib.battle.sides")
local targets = require("lib.battle.targets")

local ATTACK, SKILL, BUFF = 1, 2, 3
local DAMAGE, ADD_BUFF, HEAL, SHOW, HIDE, DIALOG = 1, 2, 4, 5, 6, 7
local HEALING_SKILL = 1

local MOST_ROUNDS = 12
local BLOW = 2.6
local DODGE, BLOCK, CRITICAL = 0.06, 0.08, 0.16
local CRITICAL_GAIN, BLOCKED_SHARE = 1.6, 0.5
-- A healer waits until somebody has no more than this share of hit points.
local WOUNDED = 0.75

local Fight = {}
Fight.__index = Fight

-- From 0 to 1. A generator of the battle's own, so that a seed repeats whatever else the server draws.
function Fight:random()
    self.seed = self.seed * 48271 % 2147483647
    return self.seed / 2147483647
end

function Fight:chance(share)
    return self:random() < share
end

function Fight:standing(forceId)
    return lists.filter(self.forces[forceId].units, function(unit)
        return unit.type == sides.HERO and unit.left > 0 and not unit.waiting
    end)
end

function Fight:winner()
    return #self:standing(1) == 0 and 2 or #self:standing(2) == 0 and 1 or nil
end

function Fight:begin(action)
    action.results = {}
    self.action = action
    table.insert(self.actions, action)
end

-- The client plays one target's results last first, so a later one goes in front of that target's others.
function Fight:note(unit, result)
    local results = self.action.results
    result.actor = unit.id
    local _, index = lists.find(results, function(other) return other.actor == unit.id end)
    table.insert(results, index or #results + 1, result)
end

function Fight:hurt(unit, result, source)
    result.type, result.damage = DAMAGE, math.floor(result.damage)
    source.dealt = source.dealt + math.min(result.damage, unit.left)
    unit.left = math.max(unit.left - result.damage, 0)
    self:note(unit, result)
end

function Fight:attackOf(unit)
    return unit.attack * (1 + (unit.buff and unit.buff.attack or 0)) * (0.9 + 0.2 * self:random())
end

function Fight:strike(actor, target, ratio)
    if self:chance(DODGE) then return self:hurt(target, { damage = 0, is_dodge = true }, actor) end
    local attack, blocked = self:attackOf(actor), self:chance(BLOCK)
    local critical = not blocked and self:chance(CRITICAL)
    local damage = BLOW * ratio * attack * attack / (attack + target.defence)
    damage = damage * (critical and CRITICAL_GAIN or blocked and BLOCKED_SHARE or 1)
    self:hurt(target, { damage = math.max(damage, 1), is_critical = critical, is_block = blocked }, actor)
    return true
end

function Fight:heal(actor, target, ratio)
    local critical = self:chance(CRITICAL)
    local amount = math.floor(BLOW * ratio * self:attackOf(actor) * (critical and CRITICAL_GAIN or 1))
    target.left = math.min(target.left + amount, target.max_hp)
    self:note(target, { type = HEAL, heal = amount, is_critical = critical })
    return true
end

-- A unit bears one buff at a time.
function Fight:afflict(actor, target, skill)
    local row = tables.where("battle_skill_buff", { effect = skill.effect })[1]
    if not row or target.left == 0 or not self:chance(row.chance / 100) then return end
    target.buff = lists.copy(row)
    target.buff.source = actor
    self:note(target, { type = ADD_BUFF, buff_id = row.buff })
end

-- The other members of a combination skill; nil unless all of them stand.
function Fight:partners(actor, skill)
    local ids = {}
    for _, wid in ipairs({ skill.member1, skill.member2, skill.member3 }) do
        if wid ~= 0 and wid ~= actor.sid then
            local partner = lists.find(self:standing(actor.force), function(unit) return unit.sid == wid end)
            if not partner then return nil end
            ids[#ids + 1] = partner.id
        end
    end
    return ids
end

function Fight:useSkill(actor, id, always)
    local skill = tables.row("skill", id or 0)
    local coactors = skill and self:partners(actor, skill)
    if not coactors or not (always or self:chance(skill.chance / 100)) then return false end
    local allies, heals = self:standing(actor.force), skill.type == HEALING_SKILL
    if heals and not lists.find(allies, function(unit) return unit.left <= WOUNDED * unit.max_hp end) then return false end

    local reached = targets.pick(skill.zone, actor, self:standing(3 - actor.force), allies)
    local ratio = skill.attackRatio * (1 + skill.growth * (actor.skillLevel - 1))
    self:begin({ type = SKILL, actor = actor.id, skill_id = id, position = reached[1].position, coactors = coactors })
    for _, target in ipairs(reached) do
        if (heals and self.heal or self.strike)(self, actor, target, ratio) then self:afflict(actor, target, skill) end
    end
    return true
end

-- Lets a buff work at the start of its bearer's turn. False when that costs the turn.
function Fight:endureBuff(unit)
    local buff = unit.buff
    if not buff then return true end
    buff.turns = buff.turns - 1
    if buff.turns < 0 then
        unit.buff = nil
        return true
    end
    if buff.stuns == 1 or buff.harm > 0 then self:begin({ type = BUFF, actor = unit.id, buff_id = buff.buff }) end
    if buff.harm > 0 then self:hurt(unit, { damage = math.max(buff.harm * buff.source.attack, 1) }, buff.source) end
    return buff.stuns == 0 and unit.left > 0
end

function Fight:act(unit)
    if unit.type == sides.GUNDAM then return self:useSkill(unit, unit.skill, self.round % 2 == 1) end
    if not self:endureBuff(unit) then return end
    if not self:useSkill(unit, unit.special) and not self:useSkill(unit, unit.skill) then
        self:begin({ type = ATTACK, actor = unit.id })
        self:strike(unit, targets.pick(targets.ONE, unit, self:standing(3 - unit.force))[1], 1)
    end
end

-- After an action: reserves take the places of the fallen, and a unit with something to say speaks at half its hit points.
function Fight:follow()
    for _, unit in ipairs(self.units) do
        local holders = unit.waiting and lists.filter(self.forces[unit.force].units, function(other)
            return other.position == unit.position and not other.waiting
        end)
        if holders and not lists.find(holders, function(other) return other.left > 0 end) then
            -- A buff action shows only its first result, so this is an action of its own.
            self:begin({ type = SKILL, actor = unit.id, skill_id = 0 })
            if #holders > 0 then self:note(holders[#holders], { type = HIDE }) end
            self:note(unit, { type = SHOW })
            unit.waiting = false
        end
    end
    local speaker = lists.find(self.units, function(unit) return unit.dialog and unit.left > 0 and unit.left <= unit.max_hp / 2 end)
    if speaker and self.action and self.action.type ~= BUFF then
        self:note(speaker, { type = DIALOG, dialog_id = speaker.dialog })
        speaker.dialog = nil
    end
end

function Fight:enlist()
    for forceId, force in ipairs(self.forces) do
        force.id = forceId
        for _, unit in ipairs(force.units) do
            table.insert(self.units, unit)
            unit.id, unit.force, unit.left, unit.dealt, unit.waiting = #self.units, forceId, unit.hp, 0, unit.is_show == false
        end
    end
    table.sort(self.units, function(a, b) return a.speed > b.speed or a.speed == b.speed and a.id < b.id end)
end

-- Gives the actions, the winning force and the number of rounds. The first force loses when the rounds run out.
return function(forces, seed, rounds)
    local fight = setmetatable({ forces = forces, units = {}, actions = {}, round = 0, seed = seed % 2147483646 + 1 }, Fight)
    fight:random()
    fight:enlist()
    while not fight:winner() and fight.round < (rounds or MOST_ROUNDS) do
        fight.round = fight.round + 1
        for _, unit in ipairs(fight.units) do
            if unit.left > 0 and not unit.waiting and not fight:winner() then
                fight:act(unit)
                fight:follow()
            end
        end
    end
    return fight.actions, fight:winner() or 2, fight.round
end
