-- A young player's golems: no golems and no parts yet, each tab saying so; the materials are the game's own.
local gear = require("gear")
login("Rookie")
require("tutorial").finish()
-- The golems open at level 24.
server.control("player", {user = {lv = 30}})
request("User", "get")
waitFor("UserLevelup")
back()
navigate(50)
waitFor("GundamListView")
waitFor("Later") -- the word on the ladder, which this level opened
tap("Later")
waitFor{containing = "no golems yet"}
equal(count("GundamListCell"), 0)
shot("rookie-gundams")
gear.tab(2)
waitFor{containing = "no golem parts yet"}
equal(count("GundamFragListCell"), 0)
shot("rookie-fragments")
gear.tab(3)
waitFor("GundamMaterialCell")
equal(count("GundamMaterialCell"), 4)
-- Its recipes are locked below level 35.
tap{"touchGundamMaterial", near = "Gear Train"}
waitFor("GundamMaterialComposeView")
assert(shows("m_pLock") and not shows("m_pUnlock"))
equal(enabled("m_pConfirmBtn"), false)
shot("rookie-compose-locked")
back()
waitUntil(function() return not shows("GundamMaterialComposeView") end)
