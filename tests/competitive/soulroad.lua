-- The soul road through its page: a won attack and its result, a bought win, a win reward, the point store bought
-- from after a refresh, an achievement, the ranking, a target list that runs short, and no storm of requests while
-- the road waits to open.
-- sizes: 720x1280 768x1024
local battle = require("battle")
local awards = require("awards")
local helpers = require("login")
local gear = require("gear")

login()
navigate(NAV.SoulHunter)
waitFor{"Wren Ashdown", within = "soulHunterWayCell"}
equal(text("m_pLv"), "1")
equal(text("m_pExp"), "400")
equal(text("m_pTime"), "5")
assert(not enabled("m_pFindBtn"), "no win to buy yet")
assert(not gear.overlap({"fightCallBack", index = 3}, {"m_pName", within = { "soulHunterWayCell", index = 3 }}))
gear.aboveNavigation("refreshCallBack")
gear.aboveNavigation("m_pIcon1")
shot("soulroad-page")

-- A rookie is beaten: the hunt time goes, the road gains its experience and score, and the targets change.
tap{"fightCallBack", near = "Wren Ashdown"}
equal(lastRequest("SoulRoad_attack").uid, helpers.player().soulRoad.targets[1] and lastRequest("SoulRoad_attack").uid)
equal(battle.playOut(), "Win")
awards.take()
waitFor("SoulRoadSuccess")
equal(text("m_pExpBMF"), "120")
equal(text("m_pSorceBMF"), "60")
equal(text("m_pRemainChTimes"), "9/10")
shot("soulroad-won")
tap{"m_pButton", within = "SoulRoadSuccess"}
assert(not shows("SoulRoadSuccess"))
equal(text("m_pExp"), "280")
equal(text("m_pMaxWin"), "1")

-- With no hunts left today the fights look shut, and open again with the next day's.
assert(ready{"fightCallBack", index = 1}, "a hunt is left")
local power = helpers.player().hunt.power
server.control("player", { hunt = { power = 0 } })
request("Hunt", "get")
waitUntil(function() return not ready{"fightCallBack", index = 1} end)
server.control("player", { hunt = { power = power } })
request("Hunt", "get")
waitUntil(function() return ready{"fightCallBack", index = 1} end)

-- After a lost streak, a win can be bought: ten points for each win so far.
server.control("player", { soulRoad = { tws = 5, cws = 2, ws = 10 } })
request("SoulRoad", "get")
waitUntil(function() return text("m_pMaxWin") == "5" end)
tap("winCallBack")
waitFor{containing = "You have 5 wins. Buy one more for 50 points?"}
local points = helpers.player().user.point
tap{"OK", within = "DMessageBox"}
waitUntil(function() return text("m_pWin") == "3" end)
equal(helpers.player().user.point, points - 50)

-- Five wins reach the first win reward; once claimed the next tier shows, out of reach.
assert(shows("m_pGet"), "the first tier can be claimed")
tap("rewardItemCallBack")
equal(lastRequest("SoulRoad_winReward").num, 5)
equal(awards.take(), 1)
equal(helpers.player().soulRoad.wr, 5)
assert(not shows("m_pGet"), "the next tier asks for fifteen wins")
equal(text("m_pWinwin"), "10")
equal(text("m_pWinsToGoText") .. " " .. text("m_pWinRewardNum") .. " " .. text("m_pWinsNeededText"),
      "more wins for the reward at 15 wins")

-- The store after a refresh: the offer turns round, and buying names the item's new place.
tap("storeBtnCallBack")
waitFor("SoulHunterStoreCell")
equal(text("m_pGetExp"), tostring(300 + 60))
local before = text{"m_pName", within = { "SoulHunterStoreCell", index = 5 }}
tap{"refreshCallBack", within = "SoulHunterStore"}
equal(helpers.sent("SoulRoad_mallRefresh"), 1)
waitUntil(function() return text{"m_pName", within = { "SoulHunterStoreCell", index = 1 }} == before end)
gear.aboveNavigation{"refreshCallBack", within = "SoulHunterStore"}
gear.aboveNavigation{"rewardCallBack", within = { "SoulHunterStoreCell", index = 5 }}
gear.within("m_pRemainTime", "m_pNode2")
shot("soulroad-store")
-- A refresh far ahead counts down from the whole of it, never below zero or wrapped round.
local refresh = helpers.player().soulRoad.mrt
server.control("player", { soulRoad = { mrt = 4294967295 } })
request("SoulRoad", "get")
wait(1) -- the store's clock ticks
local hours = text("m_pRemainTime"):match("^(%d+):%d%d:%d%d$")
assert(hours and tonumber(hours) > 24, "a far refresh: " .. text("m_pRemainTime"))
server.control("player", { soulRoad = { mrt = refresh } })
request("SoulRoad", "get")
tap{"rewardCallBack", within = { "SoulHunterStoreCell", index = 1 }}
equal(lastRequest("SoulRoad_exchange").id, 1)
equal(awards.take(), 1)
assert(helpers.player().soulRoad.itemstatus[1], "the first place is sold")
assert(shows{"m_pExchanged", within = { "SoulHunterStoreCell", index = 1 }})
equal(text("m_pGetExp"), tostring(360 - 300))
tap{"rewardCallBack", within = { "SoulHunterStoreCell", index = 2 }}
waitFor{containing = "Not enough score"}
wait(3)
-- An item that keeps its place in the next offer is for sale again there.
server.control("player", { soulRoad = { s = 1000 } })
request("SoulRoad", "get")
tap{"rewardCallBack", within = { "SoulHunterStoreCell", index = 3 }}
equal(lastRequest("SoulRoad_exchange").id, 3)
awards.take()
assert(shows{"m_pExchanged", within = { "SoulHunterStoreCell", index = 3 }})
local middle = text{"m_pName", within = { "SoulHunterStoreCell", index = 3 }}
tap{"refreshCallBack", within = "SoulHunterStore"}
waitUntil(function() return text{"m_pName", within = { "SoulHunterStoreCell", index = 1 }} ~= before end)
equal(text{"m_pName", within = { "SoulHunterStoreCell", index = 3 }}, middle)
assert(shows{"m_pExchange", within = { "SoulHunterStoreCell", index = 3 }}, "sold in the last offer, for sale in this")

-- A streak of ten claims its achievement, which sorts first.
tap("Achievements")
waitFor("SoulHunterStoreCell1")
equal(text{"m_pNeedTTF", within = { "SoulHunterStoreCell1", index = 1 }}, "A streak of 10 wins")
shot("soulroad-achievements")
tap{"rewardCallBack", within = { "SoulHunterStoreCell1", index = 1 }}
equal(lastRequest("SoulRoad_achieveReward").id, 6)
equal(awards.take(), 1)
assert(shows{"m_pExchanged", within = { "SoulHunterStoreCell1", index = 1 }})
tap{"closeCallBack", within = "SoulHunterStore"}
assert(not shows("SoulHunterStore"))

-- The back key closes the store mid-way, and the road stays.
tap("storeBtnCallBack")
waitFor("SoulHunterStoreCell1")
back()
assert(not shows("SoulHunterStore"), "the back key closes the store")
assert(shows("SoulWayView"))

-- The ranking, asked for once in the hour.
tap("rankBtnCallBack")
waitFor("SoulRoadRankViewCell")
equal(text("m_pWinNum"), "5")
assert(shows("m_pRank"), "the player has wins, so a rank")
shot("soulroad-rank")
tap{"closeCallBack", within = "SoulRoadRankView"}
tap("rankBtnCallBack")
waitFor("SoulRoadRankViewCell")
equal(helpers.sent("SoulRoad_rank"), 1)
back()
assert(not shows("SoulRoadRankView"), "the back key closes the ranking")
assert(shows("SoulWayView"))

-- A target list that runs short leaves an empty cell that attacks nobody.
local attacks = helpers.sent("SoulRoad_attack")
local one = helpers.player().soulRoad.targets[1]
server.next("SoulRoad_targets", { body = { code = "0000", ts = 0, data = { soul_road = { rt = 1, targets = { one } } } } })
tap("refreshCallBack")
waitUntil(function() return text{"m_pName", within = { "soulHunterWayCell", index = 2 }} == "" end)
tap(center{"m_pContainer", within = { "soulHunterWayCell", index = 3 }})
local third = bounds{"soulHunterWayCell", index = 3}
tap(third.x + third.width - 80, third.y + third.height / 2)
wait(0.5)
equal(helpers.sent("SoulRoad_attack"), attacks)

-- A closed road keeps its store's refresh time: the store asks about it once, not every second, and asks once
-- more when the road opens.
tap("storeBtnCallBack")
waitFor("SoulHunterStoreCell1")
tap("storeCallBack")
waitFor("SoulHunterStoreCell")
local opening = server.control("soulRoad", { opensIn = 30 })
server.control("player", { soulRoad = { mrt = opening.at - 40 } })
request("SoulRoad", "get")
local asked = helpers.sent("SoulRoad_get")
wait(5)
equal(helpers.sent("SoulRoad_get"), asked + 1)
assert(shows("m_pCloseNode"), "the road shows closed")
server.advance(40)
wait(3)
equal(helpers.sent("SoulRoad_get"), asked + 2)
tap{"closeCallBack", within = "SoulHunterStore"}
waitFor("m_pOpenNode")
