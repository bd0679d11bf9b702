-- Battles: builds the two sides, fights them out and writes the record that the client replays.
local sides = require("lib.battle.sides")
local simulate = require("lib.battle.simulate")
local writeRecord = require("lib.battle.record")

local battle = { playerSide = sides.ofPlayer, monsterSide = sides.ofMonsters, write = writeRecord }

local function summary(force)
    local side = { damage = 0, alive = 0, fallen = 0, units = {} }
    for _, unit in ipairs(force.units) do
        side.damage = side.damage + unit.dealt
        if unit.type == sides.HERO then
            local count = unit.left > 0 and "alive" or "fallen"
            side[count] = side[count] + 1
            table.insert(side.units, { id = unit.id, sid = unit.sid, position = unit.position, hp = unit.left, maxHp = unit.max_hp })
        end
    end
    return side
end

-- Three stars when nobody fell, two while at most half did.
local function stars(side)
    return side.fallen == 0 and 3 or side.fallen <= side.alive and 2 or 1
end

-- Fights `setup.left` against `setup.right`; neither is changed. The same `setup.seed` gives the same battle.
function battle.fight(setup)
    local forces = { lists.copy(setup.left), lists.copy(setup.right) }
    local actions, winner, rounds = simulate(forces, setup.seed or math.random(2 ^ 30), setup.rounds)
    local outcome = { won = winner == 1, winner = winner, rounds = rounds, left = summary(forces[1]), right = summary(forces[2]) }
    outcome.grade = outcome.won and stars(outcome.left) or 0
    outcome.record = writeRecord({
        scene = setup.scene or 1, map = setup.map or 0, grade = outcome.grade, winner = winner, forces = forces, actions = actions,
    })
    return outcome
end

return battle
