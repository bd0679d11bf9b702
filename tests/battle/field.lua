-- Battles with line-ups of every size, at any window size: no fighter covers another, the labels stay in their panels,
-- the numbers that float up from the hits keep clear of faces, name plates and each other, and the name plates of
-- neighbouring columns never run into each other.
local battle = require("battle")
local field = require("field")
login()

local function lineUp(size, level)
    local monsters = {}
    for position = 1, size do
        monsters[position] = { id = 700 + position, level = level, strength = level, position = position }
    end
    return monsters
end

local function begin(monsters)
    battle.start({ monsters = monsters, seed = 5, map = 106 }, 1)
    waitFor("BattleStart")
    tap(320, 480)
    waitFor("m_pNextDialogButton", 1)
end

local function finish()
    waitUntil(function() return shows("Win") or shows("Lose") end, 120)
    tap(320, 480)
    waitFor("HomeView")
end

for _, size in ipairs({ 1, 2, 4, 6 }) do
    begin(lineUp(size, 1))
    equal(field.checkApart(), 9 + size)
    equal(field.checkLabels(), 2) -- the stage's name and the speed in force
    equal(battle.checkFighters(true), 9 + size)
    battle.checkTalk()
    while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
    finish()
end

-- Both sides full, with hits, criticals and blocks on every side.
begin(lineUp(9, 60))
equal(field.checkApart(), 18)
equal(battle.checkFighters(true), 18)
local faces = field.faces() -- as the fighters stand, between their moves
shot("battle-full")
while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
local seen, shown, plates = 0, false, 0
waitUntil(function()
    local numbers = field.checkNumbers(faces)
    battle.checkNumbers()
    battle.checkFighters()
    plates = math.max(plates, field.checkPlates())
    if numbers >= 4 and not shown then
        shot("battle-numbers")
        shown = true
    end
    seen = seen + numbers
    wait(0.05)
    return seen >= 150 or shows("Win") or shows("Lose")
end, 60)
assert(seen >= 150, "numbers floated up: " .. seen)
assert(plates > 1, "name plates were on show side by side: " .. plates)
finish()

-- A reserve that takes a fallen fighter's place takes its room for numbers too: its hits float clear as well.
begin({
    { id = 703, level = 1, strength = 1, position = 1 },
    { id = 706, level = 1, strength = 0.1, position = 2 },
    { id = 706, level = 40, strength = 40, position = 2, reserve = true },
})
while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
faces = field.faces()
seen = 0
waitUntil(function()
    seen = seen + field.checkNumbers(faces)
    battle.checkNumbers()
    battle.checkFighters()
    wait(0.05)
    return shows("Win") or shows("Lose")
end, 90)
assert(seen >= 40, "numbers floated up over the reserve: " .. seen)
