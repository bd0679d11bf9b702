-- The battles of stages with places of their own: the bridge of Boar's Crossing, the Glowing Hollow, an early winter.
local battle = require("battle")
login()
for _, stage in ipairs({ 104, 106, 205 }) do
    battle.start({ monsters = { { id = 701, level = 1, strength = 1, position = 1 } }, scene = stage, map = stage }, 1)
    waitFor("BattleStart")
    tap(320, 480)
    while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
    shot("place-" .. stage)
    waitUntil(function() return shows("Win") or shows("Lose") end, 60)
    tap(320, 480)
    waitFor("HomeView")
end
