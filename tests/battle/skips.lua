-- Battles that may not be skipped say why, and go on; one that may be, cut short as a fighter attacks, ends as a battle
-- played out does, with no name plate left on the field.
local battle = require("battle")
login()
local refusals = {
    [1] = "A new stage must be fought to the end.",
    [2] = "A tower floor must be fought to the end.",
    [3] = "This match must be fought to the end.",
    [6] = "A new stage must be fought to the end.",
    [7] = "This battle cannot be skipped.",
    [8] = "Skipping battles opens at VIP 3.",
    [9] = "A new stage must be fought to the end.",
}
for skipType, tip in pairs(refusals) do
    battle.start({ monsters = { { id = 701, level = 1 } }, seed = skipType }, skipType)
    tap("skipBattle")
    waitFor{containing = tip}
    assert(battle.checkFighters(true) > 0, "the fighters are on show")
    waitFor("Win", 30)
    tap(320, 480)
    waitFor("HomeView")
end

battle.start({ monsters = battle.strong, seed = 5 }, 0)
waitFor("BattleStart")
tap(320, 480)
waitUntil(function() return count("name") > 0 end, 30)
tap("skipBattle")
waitUntil(function() return shows("Win") or shows("Lose") end)
wait(0.5)
equal(count("name"), 0)
battle.checkFighters()
shot("battle-skipped")
tap(320, 480)
waitFor("HomeView")
