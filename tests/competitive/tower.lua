-- A day in the tower: three floors climbed, a blessing bought once, a floor lost, watched again and fought on, the
-- round given up; then the climb from floor 70, the points shop, yesterday's ranking, and a round that the server has
-- ended under the player.
-- sizes: 720x1280 768x1024
local battle = require("battle")
local awards = require("awards")
local helpers = require("login")
local gear = require("gear")

login()
-- A climber who has passed no floor yet sees every battle.
server.control("player", { tower = { last_hard = 0 } })
navigate(NAV.Tower)
waitFor("TowerHome")
equal(text("m_todayNum"), "2")
equal(text("m_WarriorTodayValue"), "+30%") -- 55 floors yesterday, capped
equal(text("m_WarriorTomValue"), "+0%")
equal(text("m_pInteral"), "240")
wait(1)
shot("tower-home")

tap("onSelectFight")
waitFor("TowerDifficulty")
for floor = 1, 3 do
    equal(text("m_MissionName"), tostring(floor))
    assert(shows("m_unPass"), "floor " .. floor .. " is new")
    tap("m_btnEasyFight")
    equal(lastRequest("Tower_fight").lv, 1)
    equal(battle.playOut(), "Win")
    awards.take()
end

-- Every third floor offers blessings; one costs its power once.
waitFor("TowerChooseBuff")
equal(text("m_HavePower"), "3")
equal(text("m_UseValue0"), "2")
equal(text("m_BuffValue0"), "+10%")
gear.aboveNavigation("m_btnBuffChoose2")
assert(not gear.overlap("m_btnTowerRank", "m_MissionName"), "the ranking button keeps clear of the floor")
wait(1)
shot("tower-buff")
tap("m_btnBuffChoose0")
waitFor("TowerDifficulty")
equal(text("m_MissionName"), "4")
equal(text("m_HavePower"), "1")
equal(helpers.player().tower.scores, 1)
waitUntil(function() return text("m_attackAdd") == "10%" end)
wait(1)
shot("tower-difficulty")

-- A hard floor beyond the line-up, higher up: lost, watched again, then fought on for coins.
server.control("player", { tower = { mid = 40 } })
request("Tower", "get")
waitUntil(function() return text("m_MissionName") == "40" end)
tap("m_btnHardFight")
equal(battle.playOut(), "Lose")
waitFor("TowerContinue")
equal(text("m_RebirthCounts"), "3")
equal(text("m_VipLev"), "6")
gear.aboveNavigation("m_btnContinueCancel")
assert(not gear.overlap("m_btnReplay", "m_btnContinueOk"))
wait(1)
shot("tower-continue")
tap("m_btnReplay")
equal(battle.playOut(), "Lose")
waitFor("TowerContinue")
local coins = helpers.player().user.coin
local price = tonumber(text("m_Money"))
tap("m_btnContinueOk")
waitFor("TowerDifficulty")
equal(helpers.player().user.coin, coins - price)
equal(text("m_MissionName"), "40")

-- Lost again, and given up: the round is over.
tap("m_btnHardFight")
battle.playOut()
waitFor("TowerContinue")
equal(text("m_RebirthCounts"), "2")
tap("m_btnContinueCancel")
waitFor("TowerFailed")
equal(text("m_CurCount"), "3")
wait(1)
shot("tower-failed")
tap{"m_btnBack", within = "TowerFailed"}
waitFor("TowerHome")
equal(text("m_todayNum"), "1")
equal(lastRequest("Tower_get") ~= nil, true)

-- Below floor 70 passed there is no automatic climb, and its button looks so; from it, the climb starts at floor 70.
assert(not ready("onSelectAutoFight"), "the automatic climb looks out of reach")
tap("onSelectAutoFight")
waitFor{containing = "Pass floor 70"}
equal(helpers.sent("Tower_jump"), 0)
server.control("player", { tower = { last_hard = 72 } })
request("Tower", "get")
assert(ready("onSelectAutoFight"), "from floor 70 it is there")
tap("onSelectAutoFight")
waitFor{"You climbed to floor 70, gaining 207 power and 345 points.", within = "DMessageBox"}
tap{"OK", within = "DMessageBox"}
equal(awards.take(), 1)
waitFor("TowerDifficulty")
equal(text("m_MissionName"), "70")
assert(shows("m_pass"), "floor 70 was passed before")

-- The points shop takes its price; the points follow the climb.
local points = tonumber(text("m_pInteral"))
tap("onTouchTowerInteral")
waitFor{"Forge Rune", within = "TowerInteralCell"}
equal(text("m_pNum"), tostring(points))
gear.aboveNavigation("m_tabViewLayer")
wait(1)
shot("tower-shop")
tap{"m_pButton", near = "Forge Rune"}
equal(lastRequest("Tower_reward").id, 1)
equal(awards.take(), 1)
equal(text("m_pNum"), tostring(points - 50))
back()
assert(not shows("TowerInteral"), "the back key closes the shop")
assert(shows("TowerDifficulty"), "and leaves the page below")

-- Yesterday's ranking is asked for once; a climber's line-up opens from his row.
tap("onTouchTowerRank")
waitFor{"Warden Maelis", within = "TowerRankCell"}
gear.aboveNavigation("m_tabViewLayer")
equal(text{"m_rankNum", near = "Warden Maelis"}, "2")
wait(1)
shot("tower-rank")
tap{"onLookUser", near = "Warden Maelis"}
waitFor("OtherFormationView")
tap("closeCallBack")
tap("m_btnBack")
tap("onTouchTowerRank")
waitFor("TowerRankCell")
equal(helpers.sent("Tower_old_rank"), 1)
back()

-- The server ends the round under the player: its text, and the home page with the climb as it is.
server.control("player", { tower = { rstatus = 0 } })
tap("m_btnEasyFight")
waitFor{containing = "This round has ended"}
waitFor("TowerHome")
equal(text("m_todayNum"), "0")

-- The back key closes the open popup page first, then leaves the tower with nothing of it open.
tap("onTouchTowerInteral")
waitFor("TowerInteral")
back()
assert(not shows("TowerInteral") and shows("TowerHome"))
back()
waitUntil(function() return screen() ~= "Tower" end)
assert(not shows("TowerHome"))
