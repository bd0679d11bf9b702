-- A VIP enhances automatically as far as the cap, and with forge runes in place of coins.
local gear = require("gear")
gear.open()
gear.tab(3)
local wearer = gear.wearer(text{"m_pName", index = 1})
local heroDefence = gear.heroStat(wearer, "m_pDefence")
gear.reopen(3)
tap{"m_pSelectButton", index = 1}
tap{"m_pEnhanceButton", index = 1}
waitFor("EquipEnhance")
local name = text{"m_pName", within = "m_pEquipGradeName"}
equal(text{"m_pLevel", within = "m_pEquipGradeName"}, "150")
local defence = text("m_pProperty")

-- Runes: asked first, then a level for the runes alone, charged once.
local function runesAsked()
    tap("m_pStengButton")
    waitFor{containing = "Forge Runes"}
    local need, have = text{"m_msg", within = "DMessageBox"}:match("Spend (%d+) Forge Runes on a level%? You have (%d+)")
    return tonumber(need), tonumber(have)
end
local need, have = runesAsked()
equal(have, 200)
tap{"OK", within = "DMessageBox"}
waitUntil(function() return text{"m_pLevel", within = "m_pEquipGradeName"} == "151" end)
equal(lastRequest("Equip_itemStrengthen").id ~= nil, true)
equal(text("m_pItemCount"), "5000000")
local _, left = runesAsked()
equal(left, have - need)
tap{"Cancel", within = "DMessageBox"}

tap("m_pAutoEnhanceButton1")
waitUntil(function() return text{"m_pLevel", within = "m_pEquipGradeName"} == "180" end)
assert(text("m_pProperty") ~= defence, "the defence grew")
shot("enhance-auto")
tap("m_pEnhanceButton1")
waitFor{containing = "highest level"}
tap("closeCallBack")
waitFor("EquipView")
equal(text{"m_pLevel", near = name}, "180")
assert(gear.heroStat(wearer, "m_pDefence") > heroDefence, "the wearer's defence grew")
