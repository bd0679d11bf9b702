-- A compose chain left by the back key from an ingredient's item view starts over: the next compose from the
-- materials shows its own material, and its close leads nowhere else. A part whose item no recipe makes says so.
local gear = require("gear")
gear.promote("Thunder Colossus", {["8011"] = 0, ["8014"] = 0, ["8004"] = 0})

-- Ember Core, then its Gear Train, then the Copper Cog that no recipe makes: its item view.
gear.intoChain()
wait(0.5)
tap{"m_pTouchEvent", within = "m_pItemBox0"}
waitFor("ItemInfoView")
back()
waitUntil(function() return not shows("ItemInfoView") end)

gear.tab(3)
waitFor("GundamMaterialCell")
tap{"touchGundamMaterial", near = "Steam Valve"}
waitFor("GundamMaterialComposeView")
equal(text{"m_pName", within = "GundamMaterialComposeView"}, "Steam Valve")
tap("m_pCancelBtn")
waitUntil(function() return not shows("GundamMaterialComposeView") end)
assert(not shows("GundamPromoteView"), "the close leads nowhere else")

-- The Ember Shard part: no compose view, on whatever material was looked at before.
gear.tab(1)
wait(0.5)
tap{"onPromoteClick", near = "Thunder Colossus"}
waitFor("GundamPromoteView")
tap{"onRefineClick", within = "m_pItemBox3"}
waitFor{containing = "cannot be composed"}
assert(not shows("GundamMaterialComposeView"))
