-- Battles with line-ups of every size, at any window size: no fighter covers another.
local battle = require("battle")
local field = require("field")
login()

local function lineUp(size)
    local monsters = {}
    for position = 1, size do monsters[position] = { id = 700 + position, level = 1, strength = 1, position = position } end
    return monsters
end

for _, size in ipairs({ 1, 2, 4, 6, 9 }) do
    battle.start({ monsters = lineUp(size), seed = 5, map = 106 }, 1)
    waitFor("BattleStart")
    tap(320, 480)
    waitFor("m_pNextDialogButton", 1)
    equal(field.checkApart(), 9 + size)
    if size == 9 then shot("battle-full") end
    while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
    waitUntil(function() return shows("Win") or shows("Lose") end, 60)
    tap(320, 480)
    waitFor("HomeView")
end
