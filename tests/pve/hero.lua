-- A hero trial by taps: the hero chapters, a stage, its battle and result, and the card draw, free picks first and
-- then one for gems; the stage keeps its condition and its day's run afterwards.
local pve = require("pve")
login()
navigate(NAV.Pve)
tap("onTouchArrow")
tap("changePveTypeCallBack")
equal(text{"m_ChapterName", index = 1}, "Rustleaf Pass")
equal(text{"m_ChapterName", index = 2}, "Hearthwood")
tap{"onTouchArrow", index = 2}
equal(text("m_mapName"), "Ashen Ambush")
equal(text("m_haveTimes"), "1")
equal(text("m_pRewardTxt"), "Meet the next condition to earn Gems x20.")

tap("onExplore")
equal(lastRequest("Hero_battle").mid, 1101)
waitFor("m_pQuit", 60)
assert(shows("m_pWin") and shows("m_pReach"), "a flawless win meets the condition")
pve.checkHeads()
tap("m_pQuit")
waitFor("PveHeroReward", 10)
wait(2)

local gems = server.control("player").user.point
tap("m_pReward0")
wait(1.5)
equal(lastRequest("Hero_draw").isPay, 0)
tap("m_pReward1")
wait(1.5)
equal(lastRequest("Hero_draw").isPay, 0)
assert(shows("m_pBtnCancel"), "the free picks are spent")
tap("m_pReward2")
equal(lastRequest("Hero_draw").isPay, 1)
wait(3)
assert(not shows("PveHeroReward"), "the draw closes by itself after the last pick")
equal(require("awards").take(), 1) -- the battle's awards and the picks together
assert(server.control("player").user.point < gems + 20, "the last pick costs gems")

-- The win opened the next stage, which comes first; the stage won has spent its run and met its condition.
equal(text{"m_mapName", index = 1}, "The Cinder Wolves")
equal(text{"m_haveTimes", index = 2}, "0")
assert(shows("m_pdone"), "the condition is done")
equal(text("m_pRewardTxt"), "Reward 1 is ready: Gems x20.")
gems = server.control("player").user.point
tap("onRewardBtnCallBack")
pve.closePopups()
equal(server.control("player").user.point, gems + 20)
equal(text("m_pRewardTxt"), "Meet the next condition to earn Training Pill x3.")

-- A stage already run today is bought another run, for gems.
tap{"onTouchNode", index = 2}
tap("onExplore")
equal(lastRequest("Hero_onceMore").mid, 1101)
equal(text{"m_haveTimes", index = 2}, "1")

back()
assert(shows("ChapterHeroListView"), "back from a hero chapter goes to the hero chapter list")
