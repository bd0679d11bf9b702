-- sizes: 720x1280 768x1024
-- A fighter's name plate keeps a long name to two lines at most, however narrow its column: the three words of
-- "Ember Slime King" among six foes stand two and one, not a word a line.
local battle = require("battle")
local field = require("field")
login()
local foes = {}
for position = 1, 6 do
    foes[position] = { id = 702, level = 60, strength = 7, position = position }
end
battle.start({ monsters = foes, seed = 10, map = 106 }, 1)
waitFor("BattleStart")
tap(320, 480)
while not shows("m_p1xLabel") do tap("m_px") end
local seen = 0
waitUntil(function()
    while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
    field.checkPlates()
    for _, fault in ipairs(fitting()) do
        assert(not fault:find("a word a line"), fault)
    end
    -- The side's name at the top is the first.
    seen = math.max(seen, count("Ember Slime King") - 1)
    if seen > 0 then return true end
    wait(0.05)
    return shows("Win") or shows("Lose")
end, 200)
assert(seen > 0, "the king's name plate showed")
wait(0.3)
shot("long-plate")
