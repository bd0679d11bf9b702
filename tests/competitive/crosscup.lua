-- The cross-server tourney on its day and the next: the own server's pairings, cheers (one refused, never counted)
-- with the gifts of their tiers, a bet on the last eight with both line-ups, the rewards to collect, and the
-- champion honoured the next day.
-- sizes: 720x1280 768x1024
local awards = require("awards")
local tabs = require("tabs")

-- Moves both clocks to that hour and minute of the first day (hours past 24 are the next day).
local elapsedDays = 0
local function at(hour, minute)
    local now = server.control("cup").seconds + elapsedDays * 86400
    server.advance(hour * 3600 + (minute or 0) * 60 - now)
    elapsedDays = math.floor(hour / 24)
end

local function openCrossTab()
    navigate(NAV.Match)
    -- A new day greets with its announcements.
    if shows("Announce") then
        tap{"closeCallBack", within = "Announce"}
        waitUntil(function() return not shows("Announce") end)
    end
    if shows("MatchRuleView") then tap{"closeCallBack", within = "MatchRuleView"} end
    tabs.tap(2)
end

login()
-- At 12:25 the first round is over and the second is open for cheers.
at(12, 25)
openCrossTab()
waitFor("CorssRealmMatchCell")
assert(shows("m_pzhuwei") and not shows("match_sprite_live"), "the open round is cheered")
assert(shows{"m_pOwnLeft", within = "CorssRealmMatchCell"}, "the own server's player stands on the left")
shot("crosscup-list")

-- The cheers of the own server's first side, in whichever layout the pairing has.
local function ownCheers()
    return tonumber(text(shows("m_pOne") and "m_pOnePOPTTF" or "m_pPOPTTF"))
end

local function openCheer()
    tap{"menuItemCallBack", near = "Cheer"}
    waitFor("MatchServerCheer")
end

-- A refused cheer counts nothing, not even when the popup opens again.
openCheer()
waitUntil(function() return ownCheers() ~= 0 end)
local cheers = ownCheers()
equal(text("m_pTimeTTf"), "0")
server.next("CrossCup_cheer", { body = { code = "1009", data = {} } })
allowError("1009")
-- The server refuses what the records here allowed, so the button rightly looked ready.
allowError("looked ready, but its tap was refused")
tap{"m_pButton", within = "m_pHelpButton"}
wait(1)
equal(text("m_pTimeTTf"), "0")
tap{"closeCallBack", within = "MatchServerCheer"}
waitUntil(function() return not shows("MatchServerCheer") end)
openCheer()
equal(ownCheers(), cheers)

-- Ten cheers count for the side of this server and for the player's own total.
tap{"m_pButton", within = "m_pHelpTenButton"}
waitUntil(function() return text("m_pTimeTTf") == "10" end)
equal(ownCheers(), cheers + 10)
equal(text("m_pNumTTf"), "20")
wait(3)
equal(text("m_ItemTTF1") .. "," .. text("m_ItemTTF2"), "Banner,Banners") -- one cheer, then ten
shot("crosscup-cheer")
-- The gifts of the three tiers; closing them goes back to cheering.
tap("lookItemBtnCallBack")
waitFor("MatchRewardView")
assert(shows{"m_pGift1", within = "MatchRewardTitleCell"} and count("MatchRewardCell") >= 3, "the first tier heads its gifts")
shot("crosscup-gifts")
tap{"closeCallBack", within = "MatchRewardView"}
waitFor("MatchServerCheer")
back()
waitUntil(function() return not shows("MatchServerCheer") end)
assert(shows("MatchServerView"), "the back key closes only the cheer popup")

-- At 14:10 the last eight are known: bet on the winner of the first quarter-final.
at(14, 10)
navigate(NAV.Home)
openCrossTab()
tap("quizBtnCallBack")
waitFor{"m_pBetMenuItem", within = "m_pBet0"}
assert(shows{"m_pServerNode", within = "m_pVs0"}, "each head names its server")
local winners = server.control("crossCup").winners
tap{"m_pBetMenuItem", within = "m_pBet0"}
waitFor("MatchServerBet")
assert(text("m_pOdds1"):match("^%d+%.%d$"), "the odds show one place after the point")
equal(text("m_pNumTTf1"), "10")
tap("lookBtnCallBack")
waitFor("MatchFormation")
wait(0.5)
assert(count{"m_pContainer", within = "MatchFormation"} >= 6, "both line-ups show their heroes")
tap{"menuCallBack", within = "MatchFormation"}
wait(0.5)
shot("crosscup-bet")
local gems = tonumber(server.control("player").user.point)
tap{"m_pButton", within = winners["8:1"] == 1 and "m_pBetBtn1" or "m_pBetBtn2"}
waitFor(winners["8:1"] == 1 and "m_pIsBet1" or "m_pIsBet2")
assert(not shows("m_pBetBtnLeft"), "one bet a pairing")
equal(tonumber(server.control("player").user.point), gems - 10)
tap{"closeCallBack", within = "MatchServerBet"}
waitFor{"m_pBeted", within = "m_pBet0"}

-- Once the quarter-finals are over, the won bet and the cheered winners' gifts are there to collect.
at(15, 25)
navigate(NAV.Home)
openCrossTab()
tap("rewardBtnCallBack")
waitFor("MatchRewardShowCell")
equal(text("m_pTimeTTF"), "10")
shot("crosscup-rewards")
tap{"callBackReward", near = "You won your match of round 1."}
equal(lastRequest("CrossCup_matchReward").finalNum, 64)
equal(awards.take(), 1)
waitUntil(function() return not shows("You won your match of round 1.") end)
equal(text{"m_pTTFContent", within = "MatchRewardShowCell"}, "You won your match of round 2.")

-- The next day the champion is honoured once.
at(36, 5)
navigate(NAV.Home)
openCrossTab()
waitFor("MatchWorshipView")
assert(text("m_pLabelName") ~= "", "the champion is named")
shot("crosscup-worship")
tap("btnCallBack")
equal(awards.take(), 1)
tap("btnCallBack")
waitFor{containing = "already honoured"}

back()
waitUntil(function() return screen() ~= "Match" end)
