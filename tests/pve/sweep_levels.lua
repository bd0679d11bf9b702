-- A sweep whose experience passes two levels gives both at once, with nothing owed on the top bar.
-- sizes: 720x1280 768x1024
login()
-- One point short of level 13, whose need is 300; level 14 starts at 1890 and level 15 at 2230.
server.control("player", {user = {lv = 12, exp = 1589}})
request("User", "get")
navigate(NAV.Pve)
tap{"onRush", near = "5. Drake's Bowl"}
waitFor("RushSettle")
local gained = tonumber(text("m_pExp"))
assert(gained >= 301 and 1589 + gained < 2230, "the sweep reaches level 14 and no further: " .. gained)
tap("closeCallBack")
require("awards").take()
waitFor("UserLevelup")
equal(text("m_pLevel"), "14")
-- Level 14 opens the fifth position, so the popup leads to the line-up; from there back home.
back()
waitFor("Formation")
back()
waitFor("HomeView")
wait(6)
equal(text("level"), "14")
equal(server.control("player").user.lv, 14)
equal(text("exp"), string.format("%d/340", 1589 + gained - 1890))
shot("sweep-levels")
