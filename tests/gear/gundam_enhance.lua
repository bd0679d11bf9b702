-- Enhancing a golem: once with Golem Oil and its "+1", a look at the oil and back, automatically up to the cap of
-- three levels a player level, and refused there before any request.
local gear = require("gear")
login()
navigate(50)
waitFor("GundamListView")
tap{"onExplodeClick", near = "Timber Strider"}
wait(0.5)
tap{"onEnhanceClick", near = "Timber Strider"}
waitFor("GundamEnhanceView")
equal(text("m_pItemNeedNum"), "X2")
equal(text("m_pItemNum"), "X200")
equal(text("m_pToAttack"), "67")
equal(shows{"m_pNameBg", within = "m_pItemBox"}, false) -- the oil's name stands beside its box
shot("enhance")
tap("m_pEnhanceBtn")
waitFor{containing = "+1"}
shot("enhance-effect")
waitUntil(function() return text("m_pItemNum") == "X198" end)
equal(text{"m_pLevel", within = "GundamEnhanceView"}, "2")
equal(text("m_pAttack"), "67")

-- The oil's details, and back to the same golem.
tap("m_pTouchEvent")
waitFor("ItemInfoView")
assert(not shows("GundamEnhanceView"))
tap{"closeCallBack", within = "ItemInfoView"}
waitFor("GundamEnhanceView")
equal(text{"m_pLevel", within = "GundamEnhanceView"}, "2")

-- Automatically, as far as the oil goes: here to the cap of a level 60 player.
server.control("player", {awards = {{1, 8009, 5000}}})
request("Item", "getItems")
tap("m_pAutoEnhanceBtn")
waitFor{containing = "+178"}
waitUntil(function() return text{"m_pLevel", within = "GundamEnhanceView"} == "180" end)
wait(2)
shot("enhance-at-cap")
local sent = #requests()
tap("m_pEnhanceBtn")
waitFor{containing = "highest level"}
tap("m_pAutoEnhanceBtn")
equal(#requests(), sent)
back()
waitUntil(function() return not shows("GundamEnhanceView") end)
equal(text{"m_pLevel", near = "Timber Strider"}, "180")
