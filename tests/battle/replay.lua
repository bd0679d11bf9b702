-- A battle played through by taps: the start effect, the story dialogue, a refused skip, the speed switch, skills and
-- the end effect.
local battle = require("battle")
login()
battle.start({ monsters = battle.strong, seed = 5, map = 106 }, 1)

-- A tap on the start effect starts the battle at once, with the stage's dialogue.
waitFor("BattleStart")
tap(320, 480)
waitFor("m_pNextDialogButton", 1)
equal(text("StoryTalk"), "Blorp! The shiny is MINE. I ate it fair and square!")

-- The sides stand apart: ground between the front fighters of each row, so that none seems to stand in the other line.
for row = 1, 3 do
    local hero, enemy = bounds("m_pUnitContainer1_" .. row), bounds("m_pUnitContainer2_" .. row)
    local gap = enemy.x - (hero.x + hero.width)
    assert(gap >= 16, ("row %d: %.0f points between the sides"):format(row, gap))
end

battle.checkTalk()
equal(battle.checkFighters(true), 13)
shot("battle-dialogue")
for _ = 1, 3 do tap("m_pNextDialogButton") end
assert(not shows("m_pNextDialogButton"), "the dialogue ends with its last line")

-- A fighter's name, shown as it attacks, is read whole even at the edge of the field.
waitUntil(function() return shows("Brother Ansel") and bounds("Brother Ansel").height > 20 end)
assert(bounds("Brother Ansel").x > 0, "the name starts on the screen")

-- A stage without stars cannot be skipped.
tap("skipBattle")
waitFor{containing = "must be fought to the end"}
assert(shows("skipBattle"), "the battle goes on")

assert(shows("m_p1xLabel") and not shows("m_p2xLabel"))
tap("toggleSpeed")
assert(shows("m_p2xLabel") and not shows("m_p1xLabel"), "the switch shows the new speed")

-- Skills show their covers and land on their targets; the boss speaks at half its hit points.
local covers = { "SkillCoverOne", "SkillCoverTwo", "SkillCoverThree", "SkillCoverFour", "SkillCoverUnit" }
waitUntil(function()
    for _, cover in ipairs(covers) do
        if shows(cover) then return true end
    end
end, 30)
wait(0.8)
shot("battle-cover")
waitUntil(function()
    if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
    battle.checkNumbers()
    battle.checkFighters()
    return shows("Win") or shows("Lose")
end, 120)
shot("battle-end")
tap(320, 480)
waitFor("HomeView")
