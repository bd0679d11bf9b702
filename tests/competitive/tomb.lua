-- The king tomb: a search that finds nothing (5602) and leaves the game usable, a search, two guild mates picked to
-- assist, the fight that occupies the tomb, a speed-up, the end of production over a moved clock and its collection,
-- another player's tomb robbed, the assist bonuses received one and all, and the log.
-- sizes: 720x1280 768x1024
local battle = require("battle")
local awards = require("awards")
local guild = require("guild")
local helpers = require("login")
local gear = require("gear")

-- The countdown, in seconds.
local function left()
    local h, m, s = text("m_pTimeBmTf"):match("^(%d+):(%d+):(%d+)$")
    return tonumber(h) * 3600 + tonumber(m) * 60 + tonumber(s)
end

login()
guild.found("Stormwatch")
for _, peer in ipairs({ 5, 9 }) do server.control("guildPeer", { peer = peer, act = "apply" }) end
for _, application in ipairs(request("Guild", "applyList").data.guildApplys) do
    request("Guild", "dealApply", { id = application.id, act = 1 })
end
request("Guild", "get")
navigate(NAV.KingTomb)
waitFor("m_BtnStateFriest")
equal(text("m_pNumBMTf"), "3")
gear.aboveNavigation{"m_pButton", within = "m_pSearchButtonFirst"}
shot("tomb-empty")

-- The slide pages through the slots; the marks follow it.
drag(520, 660, 120, 660)
wait(1)
assert(shows("m_pD2") and not shows("m_pD1"), "the second slot is on show")
drag(120, 660, 520, 660)
wait(1)
assert(shows("m_pD1") and not shows("m_pD2"), "back on the first slot")

-- Nothing is found: the tip shows, the animation stops, and the screen takes touches again at once.
server.control("kingTomb", { emptyFor = 60 })
tap{"m_pButton", within = "m_pSearchButtonFirst"}
waitFor{containing = "No tomb was found this time."}
assert(not shows("m_pAnimate"), "the search animation has stopped")
equal(text("m_pNumBMTf"), "3")
tap("HistoryBtnCallBack")
waitFor("KingTombHistory")
tap{"closeCallBack", within = "KingTombHistory"}
assert(not shows("KingTombHistory"))

-- A tomb of three fighters is found, kept by its guardians.
server.advance(61)
tap{"m_pButton", within = "m_pSearchButtonFirst"}
waitFor("m_BtnState", 8)
equal(text("m_pNameTf"), "Ember Vault")
equal(text("m_pNumBMTf1"), "2")
assert(not shows{containing = "No tomb was found"}, "no tip of the empty search over a found tomb")
shot("tomb-found")

-- Two guild mates are picked for the free rows, then the fight occupies the tomb.
tap{"m_pButton", within = "m_pQiangButton"}
waitFor("KingTombfight")
equal(text{"m_pNameEnemyTf", within = "m_pfightCell1"}, "Tomb Guardian")
tap{"addFriendCallBack", within = "m_pfightCell2"}
waitFor{"Warden Oren", within = "KingTombGuildListCell"}
assert(not shows{"Warden", within = "KingTombGuildListCell"}, "the player is not his own assistant")
tap{"seleteCallBack", near = "Warden Oren"}
waitFor{"Warden Oren", within = "m_pfightCell2"}
tap{"addFriendCallBack", within = "m_pfightCell3"}
waitFor{"Hollis", within = "KingTombGuildListCell"}
assert(not shows{"Warden Oren", within = "KingTombGuildListCell"}, "a mate chosen already is not offered")
tap{"seleteCallBack", near = "Hollis"}
waitFor{"Hollis", within = "m_pfightCell3"}
equal(count{"Lv", within = "m_pfightCell3"}, 2) -- both levels under their caption
shot("tomb-fight")
tap{"fightCallBack", within = "KingTombfight"}
equal(#lastRequest("DragonValley_battleStart").assist, 2)
equal(battle.playOut(), "Win")
awards.take()
waitFor("m_pSpeedUp")
assert(not shows("KingTombfight"), "the fight popup closes with the reply")
local before = left()
assert(before > 7100 and before <= 7200, "two hours of digging")

-- A speed-up doubles the pace of what is left, once.
local points = helpers.player().user.point
tap{"m_pButton", within = "m_pSpeedUpBtn"}
waitUntil(function() return not enabled{"m_pButton", within = "m_pSpeedUpBtn"} end)
equal(helpers.player().user.point, points - 10)
assert(math.abs(left() - before / 2) < 30, "what is left goes twice as fast")
shot("tomb-producing")

-- An end far ahead counts down from the whole of it, never below zero or wrapped round.
local function setEnds(change)
    local tombs = server.control("player").tombs
    for _, tomb in pairs(tombs.slots) do
        if tomb.occupyTs ~= 0 then tomb.endTs = change(tomb.endTs) end
    end
    server.control("player", { tombs = tombs })
    request("DragonValley", "getOccupyList")
end
local ends
setEnds(function(endTs) ends = endTs return 4294967295 end)
assert(text("m_pTimeBmTf"):match("^%d+:%d%d:%d%d$") and left() > 7200, "a far end: " .. text("m_pTimeBmTf"))
setEnds(function() return ends end)

-- An hour later the tomb is dug out and its output collected.
server.advance(3601)
waitFor("m_pFisish", 3)
assert(shows("m_pIsOkImg"))
tap{"m_pButton", within = "m_pCompleteBtn"}
equal(awards.take(), 1)
waitFor("m_BtnStateFriest")

-- The next search finds a newcomer's tomb; robbing it takes a share of what it made.
tap{"m_pButton", within = "m_pSearchButtonFirst"}
waitFor("m_BtnState", 8)
assert(shows("m_fightItemImg"), "a held tomb shows the share that robbing takes")
-- The back key closes the fight popup and leaves the tomb as it was.
tap{"m_pButton", within = "m_pQiangButton"}
waitFor("KingTombfight")
back()
assert(not shows("KingTombfight") and shows("m_BtnState"), "the back key closes the fight popup only")
tap{"m_pButton", within = "m_pQiangButton"}
waitFor("KingTombfight")
local holder = text{"m_pNameEnemyTf", within = "m_pfightCell1"}
tap{"fightCallBack", within = "KingTombfight"}
equal(battle.playOut(), "Win")
equal(awards.take(), 1)
waitFor("m_pSpeedUp")

-- The history: the assist bonuses received one, then all; the log tells of the robbery.
tap("HistoryBtnCallBack")
waitFor("KingTombAssistBonusCell")
equal(count("KingTombAssistBonusCell"), 2)
shot("tomb-bonuses")
tap{"receiveCallBack", index = 1}
equal(awards.take(), 1)
waitUntil(function() return count("KingTombAssistBonusCell") == 1 end)
tap("receiveAllCallBack")
equal(awards.take(), 1)
waitUntil(function() return count("KingTombAssistBonusCell") == 0 end)
assert(not enabled("receiveAllCallBack"), "nothing is left to receive")
tap("logTabCallBack")
waitFor{containing = "against " .. holder}
shot("tomb-log")
back()
waitUntil(function() return screen() ~= "KingTomb" end)
assert(not shows("KingTombHistory"), "the back key leaves with the history")

-- Opened again a while later, the screen shows the robbed tomb as it is now.
server.advance(120)
navigate(NAV.KingTomb)
waitFor("m_pSpeedUp")
assert(left() < 7200 - 100, "the countdown has gone on meanwhile")
