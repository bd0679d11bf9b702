-- Breaking down: unworn pieces by grade, one by one or all at once; the awards show, the pieces leave every list,
-- and the select-all toggle goes out with the choice.
local gear = require("gear")
local awards = require("awards")
gear.open()
tap("m_pRefineButton")
waitFor("EquipMultiSelect")
equal(count("EquipSelectViewCell"), 3)
assert(not shows("m_pImageTips"))
for _, button in ipairs{"m_pCancelButton", "m_pConfirmButton"} do
    local caption, box = bounds{text(button), within = button}, bounds(button)
    assert(caption.x > box.x + 8 and caption.x + caption.width < box.x + box.width - 8, button .. " holds its caption")
end
shot("decompose-green")

-- Every row chosen by hand; select-all then lets them all go, and chooses them all again.
for index = 1, 3 do tap{"onSelectClick", index = index} end
tap("selectCallback")
tap("selectCallback")
tap{"onSelectClick", index = 1}
tap{"Break down", within = "EquipMultiSelect"}
-- Select-all twice went from everything to nothing and back; the tap then let one go, so two are broken down.
equal(awards.take(), 1)
waitUntil(function() return count("EquipSelectViewCell") == 1 end)
equal(#lastRequest("Equip_decompose").ids, 2)

-- Confirming nothing warns and sends nothing more.
tap{"Break down", within = "EquipMultiSelect"}
waitFor{containing = "Choose the equipment"}

gear.tab(4)
equal(count("EquipSelectViewCell"), 1)
shot("decompose-orange")
tap("Cancel")
waitFor("EquipView")
gear.tab(3)
equal(count{"Leather Jerkin"}, 0)
