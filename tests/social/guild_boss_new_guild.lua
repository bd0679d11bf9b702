-- The boss of a guild founded today is turned away by one box, however often the guild arrives meanwhile; answering
-- it leaves no other over the guild screen.
local guild = require("guild")
login()
guild.found("Dawnwatch")
navigate(NAV.GuildBoss)
waitFor{containing = "founded today"}
wait(0.5)
shot("guild-boss-new-guild") -- the weather's frame, not yet filled, is dark
request("Guild", "get")
request("Guild", "get")
-- Counted among the screen's children, as a box under another is hidden by it.
local boxes = 0
for _, child in ipairs(children()) do
    if child.name == "DMessageBox" then boxes = boxes + 1 end
end
equal(boxes, 1)
tap{"onOk", within = "DMessageBox"}
waitFor("GuildView")
assert(not shows("DMessageBox"), "no second box is left over the guild")
