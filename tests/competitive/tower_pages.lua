-- The tower's pages by the climb that the server reports: the block of floors, the page kept under the points
-- shop, and what a continue costs or needs at each VIP level.
local helpers = require("login")

local function climb(tower)
    server.next("Tower_get", { body = { code = "0000", data = { tower = tower } } })
    request("Tower", "get")
end

login()
navigate(NAV.Tower)
waitFor("TowerHome")

-- Floor 0 counts its block from floor -4, so that the flags of floors -3 and 0 show.
climb({ rstatus = 1, mid = 0, last_hard = 0, buffstr = {} })
waitFor("TowerDifficulty")
for n = 0, 4 do
    equal(shows("m_point" .. n), n == 0)
    equal(shows("m_tips_" .. n), n == 1 or n == 4)
end
-- Floor 7 lies in the block of 6 to 10, whose 6 and 9 are flagged; the floor passed last is passed.
climb({ mid = 7, last_hard = 7 })
for n = 0, 4 do
    equal(shows("m_point" .. n), n == 2)
    equal(shows("m_tips_" .. n), n == 0 or n == 3)
end
assert(shows("m_pass") and not shows("m_unPass"))

-- Under the points shop a new climb changes only the points; closing the shop lets the next one move the page.
tap("onTouchTowerInteral")
waitFor("TowerInteral")
climb({ rstatus = 3, points = 77 })
equal(text("m_pNum"), "77")
tap("onTouchBack")
equal(text("m_pInteral"), "77")
assert(shows("TowerDifficulty"), "the page stays as it was")
climb({ rstatus = 3 })
waitFor("TowerContinue")

-- VIP 2 allows one continue: the second offers the next level.
server.control("player", { user = { vip = 2 } })
request("User", "get")
climb({ rstatus = 3, continue = 1, mid = 7 })
equal(text("m_CanRebirthCounts"), "1")
equal(text("m_RebirthCounts"), "0")
tap("m_btnContinueOk")
waitFor{containing = "VIP 3 allows another continue."}
equal(helpers.sent("Tower_goOn"), 0)
tap{"closeCallBack", within = "LowBalance"}

-- The third continue is paid in gems, with the privilege's discount.
server.control("player", { user = { vip = 6 } })
request("User", "get")
climb({ rstatus = 3, continue = 2 })
equal(text("m_CanRebirthCounts"), "3")
equal(text("m_Money"), "30")
-- Past the table's last row no continue is left, even at the top VIP level.
server.control("player", { user = { vip = 13 } })
request("User", "get")
climb({ rstatus = 3, continue = 5 })
equal(text("m_CanRebirthCounts"), "5")
tap("m_btnContinueOk")
waitFor{containing = "No continues are left in this round."}

-- With no rounds left both ways up are shut.
climb({ rstatus = 0, rnum = 2 })
waitFor("TowerHome")
assert(not enabled("m_StartFight") and not enabled("m_AutoFight"))
