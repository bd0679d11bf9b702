-- A new player's bag: an empty sheet, a chest that waits for its key and opens with it, and a stage beyond reach.
local gear = require("gear")
login("Rookie")
require("tutorial").finish()
server.control("player", { awards = { { 1, 3001, 2 }, { 1, 5007, 1 } } })
request("Item", "getItems")
navigate(NAV.Inventory)
waitFor("Bronze Chest")
gear.tab(3)
waitFor("Nothing of this kind in your bag")
equal(count("SelectItemViewCell"), 0)
shot("bag-empty")

-- Without its key the chest stays shut and the game offers a way to the key.
gear.tab(1)
tap{"useCallBack", near = "Bronze Chest"}
equal(lastRequest("Item_useItem"), nil)
waitFor{containing = "You need more Bronze Keys"}
tap{"Cancel", within = "DMessageBox"}

-- With its key it opens: one chest and one key fewer, and the awards on show.
server.control("player", { awards = { { 1, 3011, 1 } } })
request("Item", "getItems")
tap{"useCallBack", near = "Bronze Chest"}
equal(lastRequest("Item_useItem").id, 3001)
waitUntil(function() return text{"m_pAmount", near = "Bronze Chest"} == "1" end)
waitFor("AwardItemView")
shot("bag-opened")
tap{"m_pButton", within = "AwardItemView"}
waitUntil(function() return not shows("AwardItemView") end)
assert(not shows("Bronze Key"), "the key is spent")

-- Spirit Herb comes from a stage far beyond the player's first: its Go says so and stays.
gear.tab(2)
tap{"viewCallBack", near = "Spirit Herb"}
waitFor("ItemInfoView")
equal(text("m_pTTFDropFrom0"), "Wisp Lights")
tap("m_pBtnNav0")
waitFor{containing = "not open to you yet"}
equal(screen(), "Inventory")
back()
assert(not shows("ItemInfoView"), "the back key closes the details first")
equal(screen(), "Inventory")
