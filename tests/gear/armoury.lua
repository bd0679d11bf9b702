-- The Armoury: navigation type 11, five tabs by type, rows that open one at a time, a piece's details with its fates
-- and a treasure's skills, and the back key.
local gear = require("gear")
gear.open()
shot("armoury-all")
for index, caption in ipairs({"weapons", "armour", "trinkets", "relics"}) do
    gear.tab(index + 1)
    shot("armoury-" .. caption)
end

-- One open row at a time: opening another closes the first, tapping it again closes it.
gear.tab(1)
tap{"m_pSelectButton", index = 1}
equal(count("m_pExtNode"), 1)
tap{"m_pSelectButton", index = 2}
equal(count("m_pExtNode"), 1)
tap{"m_pSelectButton", index = 2}
equal(count("m_pExtNode"), 0)

-- A relic of purple and up shows its two skills; the reused view shows the next piece's own.
gear.tab(5)
local relic = text{"m_pName", index = 1}
tap{"viewCallBack", index = 1}
waitFor("EquipInfoView")
equal(text{"m_pName", within = "m_pEquipGradeName1"}, relic)
assert(shows("m_pGradePurple") and not shows("m_pGradeBlue"))
local skill = text("m_pSkillName")
assert(skill ~= "", "the first skill is named")
assert(shows("m_pSkillActive") or shows("m_pSkillLevelText"))
shot("info-relic")
tap{"closeCallBack", within = "EquipInfoView"}
waitFor("EquipView")
gear.tab(2)
tap{"viewCallBack", index = 1}
waitFor("EquipInfoView")
assert(shows("m_pGradeBlue") and not shows("m_pGradePurple"), "a weapon has the plain panel")
assert(not shows("m_pSkillName"), "the skills panel is hidden")
assert(not shows("m_pAdvanceRow"), "a piece that has not advanced, and cannot, shows no advance")
shot("info-weapon")

-- Back leaves the details for the list, and the list for home.
back()
waitFor("EquipView")
back()
waitUntil(function() return screen() ~= "Equip" end)
