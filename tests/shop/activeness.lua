-- Activeness: the points, the boxes and the tasks; a task's Go, a box lit once its points are reached, its claim.
-- sizes: 720x1280 768x1024
local awards = require("awards")

server.control("player", { account = "Warden", activeness = { point = 30, times = { ["1"] = 10, ["2"] = 2 } } })
login()
tap("m_pNodeRight1")
waitFor("m_pButtonGo")
wait(0.5)
shot("activeness")
equal(screen(), "Activeness")
equal(text("m_pPoint"), "30")
equal(text("m_pTextLeft"), "20")
assert(shows("m_pEffectNode1") and not shows("m_pEffectNode2"), "only the reached box is lit")
assert(shows("m_pBoxAvailable"), "the first box can be opened")
equal(count("m_pBgCompleted"), 1) -- a done task has no Go
equal(text{"m_pProgress", near = "Run 10 campaign stages"}, "10/10")
equal(text{"m_pProgress", near = "Win 3 Hero Trials"}, "2/3")
equal(text{"m_pProgress", near = "Fight 3 times in the arena"}, "0/3")
local go, row = bounds{"m_pButtonGo", index = 1}, bounds{"m_pBgInProgress", index = 2}
assert(go.x + go.width <= row.x + row.width, "the Go button fits its row")

-- A task's Go opens its screen.
tap{"m_pButtonGo", near = "Win 3 Hero Trials"}
waitUntil(function() return screen() == "Pve" end)
navigate(20)
waitFor("m_pButtonGo")

-- The first box: its contents, its claim, and its page kept afterwards.
local coins = server.control("player").user.coin
tap{"onViewClick", within = "ActivenessBox"}
waitFor("onDrawClick")
wait(0.5)
shot("activeness-box")
assert(enabled("onDrawClick"), "a reached box can be opened")
local claim, list = bounds("onDrawClick"), bounds{"m_pContainer", within = "ActivenessAwardView"}
assert(claim.y + claim.height <= list.y, "the claim sits below the contents")
tap("onDrawClick")
waitUntil(function() return not shows("ActivenessAwardView") end)
waitFor("AwardListView")
shot("activeness-gave")
assert(shows("x18000") and shows("Training Pill"), "the award popup shows what the box gave")
equal(awards.take(), 1)
equal(server.control("player").user.coin, coins + 18000) -- as the box showed them
equal(text("m_pTextLeft"), "20")
assert(shows("m_pBoxOpened") and not shows("m_pEffectNode1"), "the box is open and no longer lit")
wait(0.5)
shot("activeness-opened")
equal(lastRequest("Activeness_getReward").point, 20)

-- The next box is out of reach: a tap on its small box shows its page and opens it, its claim disabled; the back key
-- closes its popup first.
tap("m_pButton1")
equal(text("m_pTextLeft"), "45")
waitFor("onDrawClick")
assert(not enabled("onDrawClick"), "a box out of reach cannot be opened")
back()
waitUntil(function() return not shows("ActivenessAwardView") end)
equal(screen(), "Activeness")
back()
waitUntil(function() return screen() == "HomeView" end)

-- Points won elsewhere: the screen opens on the first closed box, lit.
server.control("player", { activeness = { point = 50 } })
request("Activeness", "get")
tap("m_pNodeRight1")
waitFor("m_pButtonGo")
equal(text("m_pPoint"), "50")
equal(text("m_pTextLeft"), "45")
assert(shows("m_pEffectNode2"), "the second box is lit")
back()
waitUntil(function() return screen() == "HomeView" end)

-- At level 10 the tower is closed: its task says when it opens, and the tip of a tap on it stays to be read, even
-- through the next touch.
server.control("player", { user = { lv = 10 } })
request("User", "get")
tap("m_pNodeRight1")
waitFor("m_pButtonGo")
local list = bounds("ListView<ActivenessCell, DTableView>")
drag(320, list.y + 40, 320, list.y + list.height - 20)
waitFor("Climb 3 floors of the tower")
equal(text{"m_pOpensAt", near = "Climb 3 floors of the tower"}, "Opens at\nlevel 12")
wait(0.5)
shot("activeness-closed")
tap{"m_pButton", near = "Climb 3 floors of the tower"}
waitFor("Reach level 12 to open this.")
tap("m_pPoint")
wait(1)
assert(shows("Reach level 12 to open this."), "a tip stays until it could be read")
wait(2.5)
assert(not shows("Reach level 12 to open this."), "and then fades")
