-- The president of a new guild takes in two players who applied, makes one an assistant, reads the log, and hands
-- the guild to the other, chosen before the list is sorted anew; as a member he then leaves.
-- sizes: 720x1280 768x1024
local guild = require("guild")
local tabs = require("tabs")
login()
guild.found("Stormwatch")
local oren = server.control("guildPeer", { peer = 5, act = "apply" }).uid
local pip = server.control("guildPeer", { peer = 8, act = "apply" }).uid

tap("guild_manage")
waitFor("GuildManageView")
waitFor("m_pNodeRequestNum")
tabs.tap(3)
waitFor("Pip Marlow")
tap{"m_pSelectButton", near = "Warden Oren"}
tap("guild_agree")
waitUntil(function() return count("GuildApplyCell") == 1 end)
tap{"m_pSelectButton", near = "Pip Marlow"}
tap("guild_agree")
waitUntil(function() return not shows("Pip Marlow") end)
assert(not shows("m_pNodeRequestNum"))

-- A member becomes an assistant.
tabs.tap(1)
waitFor("Pip Marlow")
tap{"m_pSelectButton", near = "Warden Oren"}
tap{"callBackAddAssistant", near = "Warden Oren"}
guild.confirm()
waitFor{"guild_assistant", near = "Warden Oren"}
shot("guild-members")

-- The log tells of both joining.
tabs.tap(2)
waitFor{containing = "Pip Marlow joined"}
shot("guild-log")

-- The successor is chosen by name; the list is sorted anew before the choice is confirmed, and the guild still goes
-- to him.
tabs.tap(1)
tap{"m_pSelectButton", near = "Warden"}
tap("callBackDemise")
waitFor("GuildDemiseView")
equal(count("GuildDemiseCell"), 2)
tap("Pip Marlow")
server.control("guildPeer", { peer = 8, act = "level", level = 80 })
request("Guild", "get")
waitUntil(function() return center{"guild_name", within = { "GuildDemiseCell", index = 1 }} ~= nil and text{"guild_name", within = { "GuildDemiseCell", index = 1 }} == "Pip Marlow" end)
local title, bar = bounds("Choose a Successor"), bounds("Guild Management")
assert(title.y + title.height + 20 < bar.y, "the popup's title lies clear of the screen's")
shot("guild-demise")
tap{"guild_enter", within = "GuildDemiseView"}
guild.confirm()
waitUntil(function() return not shows("GuildDemiseView") end)
equal(lastRequest("Guild_position").user, pip)
equal(lastRequest("Guild_position").pid, 3)
waitFor{"guild_president", near = "Pip Marlow"}

-- A member leaves; the guild screen shows the way in again.
tap{"m_pSelectButton", near = "Warden"}
tap{"callBackExit", near = "Warden"}
guild.confirm()
waitFor("GuildNoneView")
assert(oren ~= pip)
