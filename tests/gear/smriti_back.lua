-- The back key closes the passing-on view with its picker open: opened again, the view has no picker until asked,
-- and the picker it then opens lists the giver and picks it.
local gear = require("gear")
local function openFor(piece)
    if not shows{"m_pSellButton", within = "EquipViewCell"} then tap{"m_pSelectButton", near = piece} end
    tap{"m_pSellButton", within = "EquipViewCell"}
    waitFor("EquipSmriti")
end

gear.open()
gear.tab(2)
drag(320, 300, 320, 700)
openFor("Dawnbreaker Blade")
tap("onSelectClick")
waitFor("EquipSelectView")
back()
waitFor("EquipView")
assert(not shows("EquipSmriti"))
openFor("Dawnbreaker Blade")
assert(not shows("EquipSelectView"), "the picker went with the view")
tap("onSelectClick")
waitFor("EquipSelectView")
equal(count("EquipSelectViewCell"), 1)
tap{"onSelectClick", within = "EquipSelectView"}
tap("m_pConfirmButton")
waitUntil(function() return not shows("EquipSelectView") end)
equal(text("m_pLv1"), "52")
