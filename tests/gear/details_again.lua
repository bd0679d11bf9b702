-- Details opened again after an enhancement show the piece and the pill as they are now: in the Armoury, in the bag
-- and on the line-up, whose views are kept between openings. A record posts its change half a second after the
-- reply, while its details are off stage.
local gear = require("gear")

local function enhanceOnce(view)
    tap(shows{"m_pEnhanceButton", within = view} and {"m_pEnhanceButton", within = view} or
        {"m_pEnhanceButton1", within = view})
    wait(1)
end

local function figures(view)
    return text{"m_pLevel", within = view} .. " " .. text{"m_pProperty", within = view}
end

-- The Armoury: the details, their enhance, and the details again.
gear.open()
gear.tab(2)
tap{"viewCallBack", near = "Dawnbreaker Blade"}
waitFor("EquipInfoView")
local before = figures("EquipInfoView")
tap("m_pEnhanceButton0")
waitFor("EquipEnhance")
enhanceOnce("EquipEnhance")
local after = text{"m_pLevel", within = "EquipEnhance"}
tap("closeCallBack")
waitFor("EquipView")
tap{"viewCallBack", near = "Dawnbreaker Blade"}
waitFor("EquipInfoView")
equal(text{"m_pLevel", within = "EquipInfoView"}, after)
assert(figures("EquipInfoView") ~= before, "the stat follows the level")
back()

-- The bag of pills.
navigate(33)
waitFor("Alchemy")
gear.tab(2)
waitFor("AlchemyViewCell")
tap{"viewCallBack", near = "Radiant Sky Pill"}
waitFor("AlchemyInfoView")
before = figures("AlchemyInfoView")
tap("m_pEnhanceButton0")
waitFor("AlchemyEnhance")
tap{"m_pEnhanceButton", within = "AlchemyEnhance"}
waitUntil(function() return text("m_pEnhanceLevel") == "13" end)
tap("closeCallBack")
waitFor("AlchemyView")
wait(1)
tap{"viewCallBack", near = "Radiant Sky Pill"}
waitFor("AlchemyInfoView")
equal(text{"m_pLevel", within = "AlchemyInfoView"}, "13")
assert(figures("AlchemyInfoView") ~= before, "the stat follows the level")

-- The line-up: a piece and a pill worn, each enhanced from its details.
navigate(NAV.Formation)
waitFor("FormationView")
tap{"m_pTouchEvent", within = "m_pEquipBox1"}
waitFor("EquipInfoView")
before = figures("EquipInfoView")
tap{"enhanceCallBack", within = "EquipInfoView"}
waitFor("EquipEnhance")
enhanceOnce("EquipEnhance")
after = text{"m_pLevel", within = "EquipEnhance"}
tap{"closeCallBack", within = "EquipEnhance"}
waitFor("FormationView")
tap{"m_pTouchEvent", within = "m_pEquipBox1"}
waitFor("EquipInfoView")
equal(text{"m_pLevel", within = "EquipInfoView"}, after)
assert(figures("EquipInfoView") ~= before, "the stat follows the level")
back()
waitFor("FormationView")

-- The pill that Thorne wears, shown from his page.
require("heroes").page("Thorne Oakheart")
tap("equipAlchemyCallBack")
wait(1.5)
tap{"m_pTouchEvent", within = "m_pAlchemyBox1"}
waitFor("AlchemyInfoView")
before = figures("AlchemyInfoView")
tap{"m_pEnhanceButton", within = "AlchemyInfoView"}
waitFor("AlchemyEnhance")
tap{"m_pEnhanceButton", within = "AlchemyEnhance"}
waitUntil(function() return text("m_pEnhanceLevel") == "14" end)
tap{"closeCallBack", within = "AlchemyEnhance"}
waitFor("FormationView")
wait(1)
tap{"m_pTouchEvent", within = "m_pAlchemyBox1"}
waitFor("AlchemyInfoView")
equal(text{"m_pLevel", within = "AlchemyInfoView"}, "14")
assert(figures("AlchemyInfoView") ~= before, "the stat follows the level")
