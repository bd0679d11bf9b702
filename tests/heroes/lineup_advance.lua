-- On the line-up, whose views are kept, an advance made after visiting a material's details and the next piece's
-- preview redraws: each step's figures, and the last step's result.
local gear = require("gear")
gear.open()
gear.tab(2)
local wearer = gear.wearer("Dawnbreaker Blade")

navigate(NAV.Formation)
waitFor("FormationView")
require("heroes").page(wearer)
tap{"m_pTouchEvent", within = "m_pEquipBox1"}
waitFor("EquipInfoView")
equal(text{"m_pName", within = "EquipInfoView"}, "Dawnbreaker Blade")
assert(ready{"SmritiCallBack", within = "EquipInfoView"}, "a piece that can advance looks ready to")
tap{"SmritiCallBack", within = "EquipInfoView"}
waitFor("EquipAdvance")
equal(text("m_pCurProps"), "+1752")

tap{"m_pTouchEvent", within = "m_pEquipPromoteCell1"}
waitFor("ItemInfoView")
tap("m_pUseMenuItem")
waitFor("EquipAdvance")
tap("m_pAdvance")
waitUntil(function() return text("m_pCurProps") == "+1801" end)

tap{"m_pTouchEvent", within = "m_pNextItemBox"}
waitFor("EquipInfoView")
tap("m_pCloseButton")
waitFor("EquipAdvance")
for _, stat in ipairs({"+1850", "+1899"}) do
    tap("m_pAdvance")
    waitUntil(function() return text("m_pCurProps") == stat end)
end
tap{"m_pTouchEvent", within = "m_pEquipPromoteCell1"}
waitFor("ItemInfoView")
tap("m_pUseMenuItem")
waitFor("EquipAdvance")
tap("m_pAdvance")
waitFor("EquipSmritiOKPopup")
equal(text{"m_pName", within = "EquipSmritiOKPopup"}, "Sword of the First Fire")

-- The last step leaves nothing to advance into: its advance looks shut.
back()
waitFor("FormationView")
tap{"m_pTouchEvent", within = "m_pEquipBox1"}
waitFor("EquipInfoView")
equal(text{"m_pName", within = "EquipInfoView"}, "Sword of the First Fire")
assert(not ready{"SmritiCallBack", within = "EquipInfoView"}, "a piece at the top looks shut to advance")
