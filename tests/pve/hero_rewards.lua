-- sizes: 720x1280 768x1024
-- The hero trial's rewards show each thing once, with all that the win and the picks gave of it: the first win gives
-- a Training Pill, the picks draw one and two more.
login()
navigate(NAV.Pve)
tap("onTouchArrow")
tap("changePveTypeCallBack")
tap{"onTouchArrow", index = 2}
equal(text("m_mapName"), "Ashen Ambush")
tap("onExplore")
waitFor("m_pQuit", 60)
tap("m_pQuit")
waitFor("PveHeroReward", 10)
wait(2)

local function draws(drop)
    server.next("Hero_draw", { body = { code = "0000", data = { drop = drop } } })
end
draws{ type = 1, item = { itemId = 5001, num = 1 } }
tap("m_pReward0")
wait(1.5)
draws{ type = 1, item = { itemId = 2001, num = 1 } }
tap("m_pReward1")
wait(1.5)
draws{ type = 1, item = { itemId = 5001, num = 2 } }
tap("m_pReward2")
wait(3)
waitFor("AwardListView")
equal(count{"Training Pill", within = "AwardListView"}, 1)
equal(text{"m_pItemNum", near = "Training Pill", within = "AwardListView"}, "x4")
assert(shows{"Stamina Draught", within = "AwardListView"}, "the other award stays beside it")
local list = bounds("AwardListView")
assert(list.width > 0 and list.height > 0, "the rewards are on view")
shot("hero-rewards")
tap{"OK", within = "AwardListView"}
