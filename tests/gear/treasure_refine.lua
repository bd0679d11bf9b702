-- Refining relics: a purple one beside its two skills, whose marks follow the preview, and a blue one without them.
local gear = require("gear")
gear.open()
gear.tab(5)
local name = text{"m_pName", index = 3}
local force = text{"m_pProperty1", index = 3}
tap{"m_pSelectButton", index = 3}
tap{"m_pRefineButton", within = "EquipViewCell"}
waitFor("EquipTreasureRefine")
assert(shows("m_pGradePurple") and not shows("m_pGradeBlue"))
equal(text{"m_pName", within = "m_pEquipGradeName1"}, name)
assert(text("m_pSkillName") ~= "" and text("m_pSkillName1") ~= "")
local lockedBefore = shows("m_pSkillLevelText1")
shot("treasure-refine")

-- Seals raise the preview; a long hold reaches the cap and unlocks the second skill.
tap("m_pEquipRefineCell1")
equal(text{"m_pItemNeed", within = "m_pEquipRefineCell1"}, "x199")
hold("m_pEquipRefineCell3", 12)
equal(shows("m_pProgressText"), false)
assert(shows("m_pSkillActive1") and not shows("m_pSkillLevelText1"), "the cap unlocks the second skill")
assert(lockedBefore, "it was locked before")
shot("treasure-refine-at-cap")
tap("m_pOk")
waitFor("EquipView")
assert(text{"m_pProperty1", near = name} ~= force, "the force grew")
