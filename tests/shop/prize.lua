-- Prizes: claimable ones first, one claimed with its row and badge gone, an award's details and the back key.
-- sizes: 720x1280 768x1024
local awards = require("awards")

-- Five login days, nothing claimed but the first level prize.
server.control("player", { account = "Warden", prizes = { tLoginTimes = 5, tLoginAward = 0, lvAward = 4 } })
login()
waitUntil(function() return text("m_pQualifiedPrizeNum") == "9" end)
tap("getAwardCallBack")
waitFor("drawCallBack")
wait(0.5)
shot("prize-list")
equal(screen(), "Prize")
equal(text{"m_pDesc", index = 1}, "Log in for the first time")
assert(not shows{"In progress", near = "Log in on 3 different days"})
drag(320, 200, 320, 900) -- the login prizes still to come close the list
wait(1)
assert(shows{"In progress", near = "Log in on 7 different days"})
assert(shows{"In progress", near = "Log in on 14 different days"})
shot("prize-end")
drag(320, 680, 320, 120)
drag(320, 680, 320, 120)
wait(1)
local button, row = bounds{"drawCallBack", index = 1}, bounds{"m_pBg1", index = 1}
assert(button.x >= row.x and button.x + button.width <= row.x + row.width, "the claim button fits its row")

local coins = server.control("player").user.coin
tap{"drawCallBack", near = "Log in for the first time"}
equal(lastRequest("Activity_tLoginAward").d, 1)
equal(awards.take(), 1)
waitUntil(function() return not shows("Log in for the first time") end)
equal(server.control("player").user.coin, coins + 10000)
equal(text{"m_pDesc", index = 1}, "Log in on 2 different days")

-- An item's details open over the list; the back key closes them first, then the screen.
tap{"viewCallBack", near = "Log in on 5 different days"}
waitFor("ItemInfoView")
shot("prize-item")
back()
waitUntil(function() return not shows("ItemInfoView") end)
equal(screen(), "Prize")

-- A hero's details, its skill, and back to the hero.
tap{"viewCallBack", near = "Log in on 2 different days"}
waitFor("WarriorInfoView")
back()
waitUntil(function() return not shows("WarriorInfoView") end)

-- Claimed elsewhere, it is gone when the screen opens again; the badge counts what is left.
back()
waitUntil(function() return screen() == "HomeView" end)
equal(text("m_pQualifiedPrizeNum"), "8")
request("Activity", "lvUpAward", { lv = 5 })
awards.take()
tap("getAwardCallBack")
waitFor("drawCallBack")
assert(not shows("Reach level 5"), "the prize claimed elsewhere is gone")
back()
waitUntil(function() return screen() == "HomeView" end)
equal(text("m_pQualifiedPrizeNum"), "7")

-- Every prize claimed: home no longer offers them, and their navigation type opens nothing, without a fault.
post("logout Succeed")
server.control("player", { account = "Warden", prizes = { tLoginTimes = 30, tLoginAward = 4294967295, lvAward = 4294967295 } })
login()
request("Activity", "getAward")
assert(not shows("getAwardCallBack"), "no way in to prizes that are all claimed")
navigate(NAV.Prize)
equal(screen(), "HomeView")
