-- The notice of the ladder, which level 10 opens, waits behind the level-up, steps aside for the level prize that the
-- player claims from it, whose Rewards come a moment after the level-up has gone, and speaks clear of the stage's page
-- once the back key has closed them; "Take me there" leads to the ladder.
local tutorial = require("tutorial")

login("Ivy")
server.control("player", { user = { lv = 9, exp = 869 } })
tutorial.finish()
tap("onExplore")
tap("onTouchExplore")
waitFor("UserLevelup")
equal(text("m_pLevel"), "10")
assert(not shows("StepPrompt"), "the notice waits behind the level-up")
tap("lingCallBack")
waitFor("AwardItemView")
wait(1)
assert(not shows("StepPrompt"), "the notice steps aside for the prize")
shot("prize")
-- The back key closes the prize, and the notice comes out.
back()
waitFor("goCallBack")
assert(not shows("AwardItemView"), "the back key closed the prize")
equal(text("m_pContent"), "Word of your deeds has spread, Ivy. Other Wardens now await you in the Arena.")
tutorial.checkGuideClear()
shot("notice")
tap("goCallBack")
waitUntil(function() return navigation() == NAV.Ladder end)
