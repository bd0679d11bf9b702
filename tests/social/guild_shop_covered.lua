-- While an item's details are up over the guild shop, nothing below them can be tapped: the shop's back arrow stays
-- put, and the details close before the shop.
local guild = require("guild")
login()
guild.found("Shopkeepers")
tap("guild_shop")
waitFor("GuildMallCell")
tap{"showInfoHandler", index = 1}
waitFor("ItemInfoView")
local ok, problem = pcall(tap, "guild_cancel")
assert(not ok and tostring(problem):find("covered"), "the shop's back arrow is covered: " .. tostring(problem))
tap(center("guild_cancel"))
wait(0.5)
assert(shows("GuildMallView") and shows("ItemInfoView"), "a touch on the arrow's spot closes nothing")
back()
waitUntil(function() return not shows("ItemInfoView") end)
assert(shows("GuildMallView"), "the details close first")
