-- The day's tasks count what the player does: a free recruit completes "Recruit a hero", a campaign run adds to the
-- stages, and the points they earn light and open a box.
local pve = require("pve")

server.control("player", { account = "Warden", activeness = { point = 0, times = { ["1"] = 9 } } })
login()

-- A free draw, its reveal skipped and its card closed.
tap("m_pNodeRight0")
tap{"menuCallBack", within = "m_pCard1"}
waitFor("LotteryEffect")
tap(320, 700)
waitFor("m_pCloseButton")
tap("m_pCloseButton")
waitUntil(function() return not shows("LotteryEffect") end)

-- One run of a campaign stage: the tenth of the day.
navigate(NAV.Pve)
tap("onExplore")
pve.explore()
navigate(NAV.Home)
waitUntil(function() return screen() == "HomeView" end)

tap("m_pNodeRight1")
waitFor("m_pButtonGo")
wait(0.5)
shot("activeness-counted")
equal(text{"m_pProgress", near = "Run 10 campaign stages"}, "10/10")
equal(text{"m_pProgress", near = "Fight 3 times in the arena"}, "0/3")
equal(text("m_pPoint"), "35")
drag(320, 150, 320, 400)
wait(1)
equal(text{"m_pProgress", near = "Recruit a hero"}, "1/1")
assert(shows("m_pEffectNode1") and not shows("m_pEffectNode2"), "the first box is lit")

tap{"onViewClick", within = "ActivenessBox"}
waitFor("onDrawClick")
assert(enabled("onDrawClick"), "the box reached by the tasks can be opened")
tap("onDrawClick")
waitUntil(function() return not shows("ActivenessAwardView") end)
assert(shows("m_pBoxOpened"), "the box is open")
