-- The arena through its three tabs: beating a player ranked above, the training robot and the boss, a rival's line-up
-- on the top list, an exchange bought with arena points and a rank reward claimed.
-- sizes: 720x1280 768x1024
local battle = require("battle")
local awards = require("awards")
local tabs = require("tabs")
local helpers = require("login")
local gear = require("gear")

login()
navigate(NAV.Ladder)
waitFor{"Hollis", within = "PvpViewCell"}
equal(text("m_pPoint"), "260")
equal(text("m_pRemainChTimes"), "15")
equal(text{"m_pRank", near = "Warden"}, "60")
assert(not shows("PvpBossView"), "the boss stays hidden below rank 50")
assert(not shows{"m_pSpriteChallenge", near = "Raven Band"}, "a rank below the player is not challenged")

-- Each rank on show has a name of its own, and keeps it and its level when the ladder is asked for again.
local function ladder()
    local rows, names = {}, {}
    for i = 1, count("PvpViewCell") do
        local cell = { "PvpViewCell", index = i }
        if not shows{"m_pName", within = cell} then break end -- past the list's edge
        local name = text{"m_pName", within = cell}
        assert(not names[name], name .. " stands at two ranks")
        names[name] = true
        rows[text{"m_pRank", within = cell}] = name .. ", Lv " .. text{"m_pLevel", within = cell}
    end
    return rows
end
local before = ladder()
tap{"m_pButton", near = "Warden"}
waitFor{"Hollis", within = "PvpViewCell"}
local after = ladder()
for rank, row in pairs(before) do equal(after[rank], row) end
assert(not gear.overlap("Arena", "m_pPoint"), "the title keeps clear of the standing")
assert(not gear.overlap({"m_pButton", near = "Warden"}, {"m_pPointGrow", near = "Warden"}))
gear.aboveNavigation{"m_pButton", near = "Warden"}
shot("arena-fight")

-- A rookie ranked 49 loses to the veteran, and the two change places.
tap{"m_pButton", near = "Hollis"}
equal(lastRequest("Challenge_challenge").tRank, 49)
equal(lastRequest("Challenge_challenge").sRank, 60)
equal(battle.playOut(), "Win")
awards.take()
waitFor{"Warden", within = "PvpViewCell"}
equal(text{"m_pRank", near = "Warden"}, "49")
equal(text("m_pRemainChTimes"), "14")
equal(text("m_pPoint"), tostring(260 + 15))
equal(helpers.player().arena.rank, 49)
assert(shows("PvpBossView") and not shows("m_pChContainer"), "from rank 50 the boss shows, out of reach")

-- The training robot costs a challenge, whatever the outcome.
tap{"m_pButton", within = "PvpRobotView"}
equal(lastRequest("Challenge_challengeNpc").rank, 49)
waitFor("m_pNameRight")
equal(text("m_pNameRight"), "Training Dummy")
battle.playOut()
awards.take()
waitFor("PvpViewCell")
equal(text("m_pRemainChTimes"), "13")

-- Near the top the boss can be fought, as often as the rank allows.
server.control("player", { arena = { rank = 4, bRank = 4, rbt = 2 } })
navigate(NAV.Home)
navigate(NAV.Ladder)
waitFor("m_pChContainer")
equal(text("m_pBossTimes"), "2/2")
shot("arena-boss")
tap{"m_pButton", within = "PvpBossView"}
equal(lastRequest("Challenge_challengeBoss").rank, 4)
battle.playOut()
awards.take()
waitFor("m_pChContainer")
equal(text("m_pBossTimes"), "1/2")

-- A rival's line-up from the top list; the back key closes it and leaves the arena as it was.
tabs.tap(2)
waitFor{"Warden Maelis", within = "PvpTopRankCell"}
assert(not shows{"m_pSpriteView", within = { "PvpTopRankCell", index = 4 }}, "the player's own row has nothing to view")
tap{"m_pButton", near = "Warden Maelis"}
waitFor("OtherFormationWarriorInfoView")
assert(not shows("PvpTopRankView"), "the arena hides under the line-up")
wait(1)
shot("arena-lineup")
back()
assert(not shows("OtherFormationView"))
waitFor("PvpTopRankView")

-- An exchange costs its points; a rank reward within the best rank is claimed once and leaves the list.
tabs.tap(3)
waitFor{"Training Pill", within = "PvpExchangeViewCell"}
local points = tonumber(text("m_pPoint"))
tap{"m_pButton", near = "Training Pill"}
equal(lastRequest("Challenge_getReward").reward, 1)
equal(awards.take(), 1)
equal(text("m_pPoint"), tostring(points - 60))
-- An exchange that costs more points than are left looks so, and its tap says why.
assert(ready{"m_pButton", near = "Stamina Draught"}, "50 points are there")
assert(not ready{"m_pButton", near = "Silver Key"}, "240 points are not")
shot("arena-exchange")
-- An award's detail closes by the back key before the arena does.
tap{"viewCallBack", near = "Training Pill"}
waitFor("ItemInfoView")
back()
assert(not shows("ItemInfoView"), "the back key closes the detail")
assert(shows("PvpExchangeView"), "and leaves the arena")
local list = bounds("PvpExchangeView")
for _ = 1, 4 do
    drag(320, list.y + 150, 320, list.y + list.height - 40)
    wait(0.5)
end
waitFor{"Reach rank 10", within = "PvpExchangeViewCell"}
assert(enabled{"m_pButton", near = "Reach rank 10"}, "a reward within the best rank can be claimed")
assert(not enabled{"m_pButton", near = "Reach rank 1"}, "a reward beyond it cannot")
tap{"m_pButton", near = "Reach rank 10"}
equal(lastRequest("Challenge_getReward").reward, 108)
equal(awards.take(), 1)
assert(not shows("Reach rank 10"), "a claimed reward leaves the list")
equal(#helpers.player().arena.rewards, 1)

-- The back key leaves the arena with nothing of it open.
back()
waitUntil(function() return screen() ~= "Pvp" end)
assert(not shows("ItemInfoView") and not shows("OtherFormationView"))

-- With no challenges left, a higher VIP level that gives more is offered, and nothing is sent.
server.control("player", { arena = { rct = 0 } })
navigate(NAV.Home)
navigate(NAV.Experience)
waitFor("PvpRobotView")
local sent = helpers.sent("Challenge_challengeNpc")
tap{"m_pButton", within = "PvpRobotView"}
waitFor{containing = "VIP 7 gives more arena challenges"}
equal(helpers.sent("Challenge_challengeNpc"), sent)
