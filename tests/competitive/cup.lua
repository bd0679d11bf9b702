-- The tourney of one server through a day and the next: the first opening in the very second a round's results come
-- due, the rules and the sign-up, bets on the last eight (one won, one lost) with both line-ups, a replay from the bet
-- popup, the watched marks across a restart, the ranking fresh on entry, and the player's own match the next day.
-- sizes: 720x1280 768x1024
local awards = require("awards")
local battle = require("battle")
local helpers = require("login")
local gear = require("gear")

-- Moves both clocks to that hour and minute of the first day (hours past 24 are the next day).
local start = nil
local function at(hour, minute)
    local now = server.control("cup").seconds
    start = start or 0
    server.advance(hour * 3600 + (minute or 0) * 60 - now - start)
end

-- A replay ends on the match's result.
local function watchReplay()
    waitFor("Battle", 10)
    battle.checkFighters(true)
    waitUntil(function()
        battle.checkFighters()
        if shows("BattleStart") then tap(320, 480) end
        if shows("SettlementViewMatch") then tap{"m_pButton", within = "SettlementViewMatch"} end
        return not shows("Battle")
    end, 120)
end

login()
-- 13:30:00 ends the first qualifying round: the reveal due at once runs once, and the data are asked for once.
at(13, 30)
navigate(NAV.Match)
waitFor("MatchRuleView")
equal(screen(), "Match")
wait(2)
equal(helpers.sent("Cup_init"), 1)
start = 0

-- Not signed up and no matches: the rules open once; signing up there turns it to the time to the next tourney.
assert(shows("m_pVipLabel") and not shows("m_pTime"))
tap{"signCallBack", within = "MatchRuleView"}
tap{"OK", within = "DMessageBox"}
waitFor{"m_pTime", within = "MatchRuleView"}
assert(not enabled{"m_pSignMenu", within = "MatchRuleView"}, "signed up, the button rests")
tap{"closeCallBack", within = "MatchRuleView"}
waitFor{"m_pTime", within = "MatchView"}
assert(shows("m_pNodeNoMatch"), "no matches of the player today")

-- From 18:00 the last eight are drawn; bet on the winner of the first pairing and the loser of the second.
at(18, 30)
wait(2)
tap("quizBtnCallBack")
waitFor{"Warden Isolde", within = "MatchGuessView8"}
local winners = server.control("cup").winners
equal(text("m_pTfTimes"), "5")
for k = 0, 3 do
    assert(enabled{"m_pBetMenuItem", within = "m_pBet" .. k}, "every pairing of the last eight takes bets")
    assert(not gear.overlap({"m_pTfName", within = "m_pVs" .. 2 * k}, {"m_pBetMenuItem", within = "m_pBet" .. k}))
end

local function openBet(k, button)
    tap{button or "m_pBetMenuItem", within = "m_pBet" .. k}
    waitFor("MatchDefaultBet")
end

openBet(0)
equal(text("m_pTfItemHas"), "200")
equal(text("m_pNumTTf1"), "1")
assert(text("m_zhichiTTF1"):match("^%d+%%$"), "the support shows as a share")
tap("lookBtnCallBack")
waitFor("MatchFormation")
wait(0.5)
shot("cup-lineups")
assert(count{"m_pContainer", within = "MatchFormation"} >= 6, "both line-ups show their heroes")
equal(count{"m_pLevel", within = "MatchFormation"}, count{"m_pContainer", within = "MatchFormation"})
-- The back key closes the popup and its line-ups, and leaves the bracket.
back()
assert(not shows("MatchDefaultBet") and not shows("MatchFormation"))
assert(shows("MatchGuessView8"))
openBet(0)
shot("cup-bet")
assert(not gear.overlap("m_pPlay1", "m_pPlay2"))
local close = bounds{"closeCallBack", within = "MatchDefaultBet"}
assert(math.abs(close.width - close.height) < 16, "the round close button shows whole")
tap{"m_pButton", within = winners["8:1"] == 1 and "m_pBetBtn1" or "m_pBetBtn2"}
waitUntil(function() return not shows("MatchDefaultBet") end)
equal(lastRequest("Cup_bet").betUser, winners["8:1"])
waitFor{"m_pBeted", within = "m_pBet0"}
openBet(1)
tap{"m_pButton", within = winners["8:2"] == 1 and "m_pBetBtn2" or "m_pBetBtn1"}
waitUntil(function() return not shows("MatchDefaultBet") end)
equal(lastRequest("Cup_bet").betUser, 3 - winners["8:2"])
waitFor{"m_pBeted", within = "m_pBet1"}
equal(text("m_pTfTimes"), "3")

-- At 19:00 the quarter-finals are fought, but shown only from 19:30: a decided pairing offers only its view.
at(19, 10)
wait(2)
waitFor{"m_pViewMenuItem", within = "m_pBet0"}
assert(not shows{"m_pRewarded", within = "m_pBet0"} and not shows{"m_pFailed", within = "m_pBet1"}, "outcomes stay hidden")
-- Its replay shows the result at once, and the popup is still there after the battle.
openBet(0, "m_pViewMenuItem")
assert(shows("match_sprite_live") and not shows("match_sprite_replay"))
tap("menuCallBack")
watchReplay()
waitFor("MatchDefaultBet")
assert(shows("match_sprite_replay") and not shows("match_sprite_live"), "the replay was watched")
equal(text("m_pTfItemHas"), "200")
tap{"closeCallBack", within = "MatchDefaultBet"}
waitFor{"m_pRewarded", within = "m_pBet0"}

-- The watched replay stays watched after a restart; the other pairing is still hidden.
post("logout Succeed")
login("Warden")
navigate(NAV.Match)
tap("quizBtnCallBack")
waitFor{"m_pRewarded", within = "m_pBet0"}
assert(shows{"m_pViewMenuItem", within = "m_pBet1"} and not shows{"m_pFailed", within = "m_pBet1"})

-- From 19:30 every quarter-final shows: the lost bet too.
at(19, 35)
wait(2)
waitFor{"m_pFailed", within = "m_pBet1"}
assert(shows{"m_pRewarded", within = "m_pBet0"})
equal(helpers.sent("Cup_betReward"), 0)
local tab, round = bounds{"MenuItemImage", within = "DSlideView"}, bounds("Last 8")
assert(round.y + round.height <= tab.y + tab.height - 4, "a round's name lies inside its tab")
shot("cup-bracket")

-- The ranking is asked for once within its cool-down, and a new screen shows it at once.
tap("rankBtnCallBack")
waitFor("MatchRankCell")
equal(helpers.sent("Cup_rank"), 1)
local first = text{"m_pNameTTF", within = "MatchRankCell"}
navigate(NAV.Home)
navigate(NAV.Match)
tap("rankBtnCallBack")
waitFor("MatchRankCell")
equal(helpers.sent("Cup_rank"), 1)
equal(text{"m_pNameTTF", within = "MatchRankCell"}, first)

-- The next day the player fights: the own match shows live until its replay is watched.
at(36, 5)
wait(2)
tap("terrainBtnCallBack")
waitFor("MatchViewCell")
equal(text("m_pRound"), "1")
assert(shows("match_sprite_live") and not shows("m_pImgWin") and not shows("m_pImgLose"))
shot("cup-matches")
tap("replayCallback")
watchReplay()
waitFor("MatchViewCell")
assert(shows("m_pImgWin") ~= shows("m_pImgLose"), "the watched match shows its result")
if shows("m_pImgWin") then
    tap("awardCallback")
    equal(awards.take(), 1)
    assert(not shows("m_pMenuItemAward"), "a collected reward leaves the cell")
end

-- The back key leaves the tourney with nothing of it open.
back()
waitUntil(function() return screen() ~= "Match" end)
