-- Passing growth on: a new blade takes the levels and most of the refine experience of a spent hilt, which then
-- disappears; the preview shows the result before anything is sent.
local gear = require("gear")
gear.open()
gear.tab(2)
drag(320, 300, 320, 700)
tap{"m_pSelectButton", near = "Dawnbreaker Blade"}
tap{"m_pSellButton", within = "EquipViewCell"}
waitFor("EquipSmriti")
equal(text("m_pLv"), "1")
equal(text("m_pProperty"), "+68")
shot("smriti")

-- Nothing chosen: a tip, and nothing sent.
tap("m_pSubmitButton")
waitFor{containing = "Choose the piece"}
equal(lastRequest("Equip_inherit"), nil)
waitUntil(function() return not shows{containing = "Choose the piece"} end)

-- The only piece that may give is the unworn hilt; choosing it previews the blade at level 52.
tap("onSelectClick")
waitFor("EquipSelectView")
equal(count("EquipSelectViewCell"), 1)
shot("smriti-pick")
assert(not ready("m_pConfirmButton"), "no source to clear, none ticked")
-- Its back button leaves it with nothing chosen; the list comes again.
tap("onBack")
waitUntil(function() return not shows("EquipSelectView") end)
assert(shows("EquipSmriti") and shows("m_pAdd"), "the back button left the transfer")
tap("onSelectClick")
waitFor("EquipSelectView")
tap{"onSelectClick", within = "EquipSelectView"}
tap("m_pConfirmButton")
waitUntil(function() return not shows("EquipSelectView") end)
equal(text("m_pLv1"), "52")
equal(text("m_pProperty1"), "+258")
assert(not shows("m_pAdd"))
shot("smriti-preview")

tap("m_pSubmitButton")
waitFor("EquipSmritiOKPopup")
assert(shows("m_pSmriti") and not shows("m_pAdvance"))
equal(text{"m_pProperty1", within = "EquipSmritiOKPopup"}, "+258")
equal(text{"m_pName", within = "EquipSmritiOKPopup"}, "Dawnbreaker Blade")
shot("smriti-result")
tap("menuCallBack")
waitFor("EquipView")
equal(count{"Heirloom Hilt"}, 0)
equal(text{"m_pLevel", near = "+258"}, "52")
