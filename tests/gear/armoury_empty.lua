-- A new player's Armoury: a spear and a rusty sword, empty tabs that say so, and a picker grade without pieces.
local gear = require("gear")
login("Rookie")
require("tutorial").finish()
navigate(11)
waitFor("Equip")
equal(count("EquipViewCell"), 2)
shot("rookie-all")
gear.tab(2)
equal(count("EquipViewCell"), 2)
for index, caption in ipairs({"armour", "trinkets", "relics"}) do
    gear.tab(index + 2)
    equal(count("EquipViewCell"), 0)
    waitFor{containing = "No pieces of this kind"}
    shot("rookie-" .. caption)
end

-- The worn sword is not offered for breaking down; blue has nothing.
tap("m_pRefineButton")
waitFor("EquipMultiSelect")
equal(count("EquipSelectViewCell"), 1)
gear.tab(2)
assert(shows("m_pImageTips") and shows("m_pImageTipsBlue") and not shows("m_pImageTipsGreen"))
shot("decompose-empty")
tap("selectCallback")
tap{"Break down", within = "EquipMultiSelect"}
waitFor{containing = "Choose the equipment"}
equal(lastRequest("Equip_decompose"), nil)
