-- Titles: the rank and its honour, the daily salary, the one-time rewards with their badges, and the popups.
local awards = require("awards")
local gear = require("gear")
local tabs = require("tabs")

login("Warden Tes")
navigate(NAV.Title)
equal(screen(), "Title")
equal(text("m_pTitleLevel"), "Pathfinder")
equal(text("m_pProgressText"), "350/700")
assert(shows("m_pCurrent"), "the player's level is marked")
assert(shows("m_pSalaryNum") and shows("m_pRewardNum"), "the salary and two rewards wait")
shot("title-salary")

-- Today's salary: once, with its award popup; the button and its badge go.
local coins = server.control("player").user.coin
tap("m_pReceiveButton")
assert(awards.take() == 1, "the salary shows what it gave")
equal(server.control("player").user.coin, coins + 14000)
assert(shows("Collected today") and not shows("m_pReceiveButton"), "the drawn salary says so in the button's place")
shot("title-salary-drawn")
assert(not shows("m_pSalaryNum"), "its badge is gone")

-- The rewards: the last ones first; those out of reach send nothing, those ready are drawn once.
tabs.tap(2)
assert(not shows("m_pReceive"), "the salary area is the salary tab's")
equal(count("receiveCallBack"), 2)
shot("title-rewards")
tap("receiveCallBack")
assert(awards.take() == 1, "a reward shows what it gave")
equal(count("receiveCallBack"), 1)
assert(shows("m_pRewardNum"), "one reward still waits")
tap("receiveCallBack")
awards.take()
equal(count("receiveCallBack"), 0)
assert(not shows("m_pRewardNum"), "the reward badge clears once nothing waits")
local drawn = server.control("player").title.titleRewards
equal(#drawn, 5)

-- A reward's piece opens over the screen; the back key closes it and leaves the screen where it was.
tap{"viewCallBack", index = 1}
waitFor("EquipInfoView")
equal(text{"m_pName", within = "EquipInfoView"}, "Emberbrand")
shot("title-reward-equip")
back()
assert(not shows("EquipInfoView"), "the back key closes the piece first")
equal(screen(), "Title")
tabs.tap(1)
assert(shows("m_pReceive"), "the salary tab shows its area again")

-- A salary's item opens over the screen and closes with its button.
tap{"m_pTouchEvent", within = "m_pItembox3"}
waitFor("ItemInfoView")
equal(text{"m_pName", within = "ItemInfoView"}, "Training Pill")
equal(text("m_pAmount"), "x14")
shot("title-salary-item")
tap{"closeCallBack", within = "ItemInfoView"}
assert(not shows("ItemInfoView"), "the close button closes the item")
equal(screen(), "Title")

-- Honour gained, as a script posts it, and a new title that leads to this screen.
navigate(NAV.Home)
post("title get honor", 40)
waitFor("TitleGetHonor")
equal(text{"m_pHonor", within = "TitleGetHonor"}, "40")
shot("title-honour")
tap{"goCallBack", within = "TitleGetHonor"}
assert(not shows("TitleGetHonor"), "the honour popup closes")
post("title up")
waitFor("TitleUp")
equal(text{"m_pTitleLevel", within = "TitleUp"}, "Pathfinder")
assert(shows{"m_pReward", within = "TitleUp"}, "the level's one-time reward shows")
-- Each heading keeps clear of the items under it and above it.
for _, heading in ipairs{"Daily salary", "Title reward"} do
    for box = 1, 4 do
        local one, other = {heading, within = "TitleUp"}, {"m_pItemBox" .. box, within = "TitleUp"}
        assert(not gear.overlap(one, other), heading .. " overlaps item " .. box)
    end
end
shot("title-up")
tap{"goCallBack", within = "TitleUp"}
waitFor("Title")
equal(screen(), "Title")
