-- The pill bag: pills with their stats and wearers; one enhanced a level for chi; one dissolved from its row, and many
-- by grade, an enhanced one after a question, each with its chi shown as an award.
local gear = require("gear")
local awards = require("awards")
login()
navigate(33)
waitFor("Alchemy")
gear.tab(2)
waitFor("AlchemyViewCell")
equal(text{"m_pEquipedOn", near = "Radiant Sky Pill"}, "Thorne Oakheart")
assert(not shows{"m_pUnEquip", near = "Radiant Sky Pill"})
shot("alchemy-bag")

-- A pill's icon opens its details, which the back key closes.
tap{"viewCallBack", index = 1}
waitFor("AlchemyInfoView")
equal(text{"m_pName", within = "m_pEquipGradeName"}, "Radiant Sky Pill")
assert(shows("m_pEnhanceButton0") and not shows("m_pCloseButton"))
back()
waitFor("AlchemyView")
equal(screen(), "Alchemy")

-- A worn pill opens onto an enhance button, and none to dissolve it.
tap{"m_pSelectButton", near = "Radiant Sky Pill"}
assert(enabled("m_pEnhanceButton") and not enabled("m_pSellButton"))
tap("m_pEnhanceButton")
waitFor("AlchemyEnhance")
equal(text("m_pEnhanceLevel"), "12")
equal(text("m_pEnhanceLevel1"), "13")
equal(text("m_pItemCount"), "30000")
equal(text("m_pItemNeed"), "x1260")
shot("alchemy-enhance")
tap("m_pEnhanceButton")
waitUntil(function() return text("m_pEnhanceLevel") == "13" end)
equal(text("m_pEnhanceLevel1"), "14")
equal(text("m_pItemCount"), "28740")
tap("closeCallBack")
waitFor("AlchemyView")
waitUntil(function() return text{"m_pLevel", near = "Radiant Sky Pill"} == "13" end)

-- One pill from its own row, at the end of the list.
gear.find("AlchemyViewCell", "Mild Sky Pill")
assert(shows{"m_pUnEquip", near = "Mild Sky Pill"})
tap{"m_pSelectButton", near = "Mild Sky Pill"}
tap("m_pSellButton")
equal(awards.take(), 1)
waitUntil(function() return count("Mild Sky Pill") == 0 end)

-- The rest of the green ones at once.
tap("m_pResolveButton")
waitFor("AlchemyMultiSelect")
equal(count("AlchemySelectViewCell"), 3)
tap("selectCallback")
shot("alchemy-dissolve")
tap{"Dissolve", within = "AlchemyMultiSelect"}
equal(awards.take(), 1)
waitFor("m_pImageTips")
equal(#lastRequest("Alchemy_decompose").aids, 3)

-- An enhanced pill asks first.
gear.tab(3)
waitFor("AlchemySelectViewCell")
tap{"onSelectClick", index = 1}
tap{"Dissolve", within = "AlchemyMultiSelect"}
waitFor{containing = "enhanced"}
tap("OK")
equal(awards.take(), 1)
tap("Cancel")
waitFor("AlchemyView")

-- The bag of items is the screen next door.
navigate(9)
waitFor("Inventory")
equal(screen(), "Inventory")
