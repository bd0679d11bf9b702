-- A material of an advance that the player does not hold shows its details for one, as the line-up shows them.
local gear = require("gear")
gear.open()
server.control("player", {bag = {["5009"] = 0}})
-- The game keeps stacks that a full list leaves out; this reply says that it is gone.
server.next("Item_getItems", {body = {code = "0000", data = {items = {{itemId = 5009, num = 0}}}}})
request("Item", "getItems")
gear.tab(2)
tap{"m_pSelectButton", near = "Dawnbreaker Blade"}
tap{"m_pRevolutionButton", near = "Dawnbreaker Blade"}
waitFor("EquipAdvance")
equal(text{"m_pNum1", within = "m_pEquipPromoteCell1"}, "0")
tap{"m_pTouchEvent", within = "m_pEquipPromoteCell1"}
waitFor("ItemInfoView")
equal(text("m_pName"), "Ember Ore")
equal(text("m_pAmount"), "x1")
