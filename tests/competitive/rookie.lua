-- A new player who has finished the first chapter, on to the tower's level: he beats the arena's robot nearest above
-- him, which fights at the level that it shows, and the tower's first floor at every difficulty.
-- sizes: 720x1280 768x1024
local pve = require("pve")
local battle = require("battle")
local awards = require("awards")

pve.start("Rookie")
pve.playChapter(40)
pve.watchStory()
while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
pve.closePopups()
-- The sweeps that take him on to the tower's level are left out: they would only make his heroes stronger.
server.control("player", { user = { lv = 12 } })
post("logout Succeed")
login("Rookie")
navigate(NAV.Ladder)
waitFor{"Rookie", within = "PvpViewCell"}
equal(text{"m_pRank", near = "Rookie"}, "300")
equal(text{"m_pLevel", near = "Rook Lances"}, "4")
shot("arena-rookie")

-- The lowest robot above him: two heroes of the first grades, at level 4.
tap{"m_pButton", near = "Rook Lances"}
equal(lastRequest("Challenge_challenge").tRank, 268)
equal(battle.playOut(), "Win")
awards.take()
waitFor{"Rookie", within = "PvpViewCell"}
equal(text{"m_pRank", near = "Rookie"}, "268")

-- The tower's first floor at each difficulty, a round each; the floor is shown as new each time, so that its battle
-- is watched.
navigate(NAV.Tower)
waitFor("TowerHome")
for _, button in ipairs({ "m_btnEasyFight", "m_btnNormalFight", "m_btnHardFight" }) do
    tap("onSelectFight")
    waitFor("TowerDifficulty")
    equal(text("m_MissionName"), "1")
    if button == "m_btnHardFight" then shot("tower-rookie") end
    tap(button)
    equal(battle.playOut(), "Win")
    awards.take()
    waitFor("TowerDifficulty")
    equal(text("m_MissionName"), "2")
    server.control("player", { tower = { rstatus = 0, rnum = 0, last_hard = 0 } })
    request("Tower", "get")
    waitFor("TowerHome")
end
