-- Destinies: collecting their rewards, the daily countdown, and feeding a slot by tap and by hold.
local awards = require("awards")
login("Warden Tes")
navigate(NAV.Destiny)
equal(screen(), "Destiny")
shot("destiny-assigned")

-- The one-time reward of Village Muster, then the daily one of Market Tithe, which counts down to the next day.
tap{"m_pRewardMenuItem", index = 1}
assert(awards.take() == 1, "the one-time reward shows what it gave")
tap{"m_pRewardMenuItem", index = 1}
assert(awards.take() == 1, "the daily reward shows what it gave")
equal(count("m_pRewardMenuItem"), 0)
equal(count("m_pRewarded"), 2)
equal(text("m_pInterval"), "11:59:56")
wait(3)
equal(text("m_pInterval"), "11:59:53")

-- The first slot takes Tam's souls: three taps, then a hold that stops at what the slot needs.
tap{"touchItem", index = 1}
waitFor("DestinyInfoViewAward")
equal(text{"m_pCount", within = "m_pSlot0"}, "0/10")
tap{"m_pMenuItem", within = "m_pSlot0"}
waitFor("DestinyWarriorView")
assert(not enabled("m_pSubmit"), "nothing chosen, nothing to feed")
for _ = 1, 3 do tap("m_pSoulHead") end
equal(text("m_pCompleteCount"), "3")
equal(text("m_pNeedCount"), "10")
hold("m_pSoulHead", 2)
equal(text("m_pCompleteCount"), "10")
equal(text{"m_pCount", within = "m_pSoulHead"}, "20")
shot("destiny-feed")
tap("m_pSubmit")
local fed = lastRequest("Destiny_improve")
equal(#fed.warriors, 0)
equal(fed.souls[1].wid, 101)
equal(fed.souls[1].num, 10)
waitFor("DestinyInfoViewAward")
equal(text{"m_pCount", within = "m_pSlot0"}, "10/10")
equal(server.control("player").souls["101"], 20)

-- The second slot takes Bruna herself: a trained hero asks once, however long the head is held, and counts once.
tap{"m_pMenuItem", within = "m_pSlot1"}
waitFor("DestinyWarriorView")
hold("m_pWarriorHead", 1.5)
equal(count("DMessageBox"), 1)
tap{"OK", within = "DMessageBox"}
wait(0.5)
equal(count("DMessageBox"), 0)
equal(text("m_pCompleteCount"), "5")
equal(text{"m_pCount", within = "m_pWarriorHead"}, "0")
tap("m_pSubmit")
fed = lastRequest("Destiny_improve")
equal(#fed.warriors, 1)
equal(fed.warriors[1], 102)
equal(#fed.souls, 0)
waitFor("DestinyInfoViewAward")
equal(text{"m_pCount", within = "m_pSlot1"}, "5/10")
assert(server.control("player").heroes["102"] == nil, "the hero was fed")

-- Old Garrick is fed elsewhere while his question is open: the answer finds none left, and adds nothing.
tap{"m_pMenuItem", within = "m_pSlot2"}
waitFor("DestinyWarriorView")
tap("m_pWarriorHead")
equal(count("DMessageBox"), 1)
request("Destiny", "improve", {id = 4, warriors = {104}, souls = {}})
tap{"OK", within = "DMessageBox"}
equal(text("m_pCompleteCount"), "5")
equal(text{"m_pCount", within = "m_pWarriorHead"}, "0")

-- Giving up sends nothing; the back key closes the view, then leaves the screen.
local sent = #requests()
tap("m_pGiveup")
waitFor("DestinyInfoViewAward")
equal(#requests(), sent)
back()
assert(not shows("DestinyInfoViewAward"), "the back key closes the destiny first")
equal(screen(), "Destiny")

-- Wren is worth ten souls, more than the four short of Arms of the Watch's first slot: the souls chosen before drop
-- to none, never below.
tap{"touchItem", index = 2}
waitFor("DestinyInfoViewAward")
equal(text{"m_pCount", within = "m_pSlot0"}, "4/10")
tap{"m_pMenuItem", within = "m_pSlot0"}
waitFor("DestinyWarriorView")
tap("m_pSoulHead")
tap("m_pSoulHead")
equal(text{"m_pCount", within = "m_pSoulHead"}, "38")
tap("m_pWarriorHead")
tap{"OK", within = "DMessageBox"}
equal(text{"m_pCount", within = "m_pSoulHead"}, "40")
equal(text("m_pCompleteCount"), "14")
tap("m_pSubmit")
fed = lastRequest("Destiny_improve")
equal(fed.warriors[1], 201)
equal(#fed.souls, 0)

-- The award's details open over the destiny: an item closes with its button, a piece with the back key, and each
-- leads back to the destiny it came from.
back()
tap{"touchItem", index = 1}
waitFor("DestinyInfoViewAward")
tap("m_pViewInfoMenuItem")
waitFor("ItemInfoView")
equal(text{"m_pName", within = "ItemInfoView"}, "Silver Chest")
equal(text("m_pAmount"), "x3")
shot("destiny-award-item")
tap{"closeCallBack", within = "ItemInfoView"}
assert(not shows("ItemInfoView"), "the close button closes the item")
equal(text("m_pName"), "Village Muster")
back()
tap{"touchItem", index = 2}
waitFor("DestinyInfoViewAward")
tap("m_pViewInfoMenuItem")
waitFor("EquipInfoView")
equal(text{"m_pName", within = "EquipInfoView"}, "Oakheart Plate")
assert(shows("m_pCloseOnly"), "a piece not owned can only be closed")
shot("destiny-award-equip")
back()
assert(not shows("EquipInfoView"), "the back key closes the piece first")
equal(text("m_pName"), "Arms of the Watch")
back()
assert(not shows("DestinyInfoViewAward"), "then the destiny")
equal(screen(), "Destiny")
