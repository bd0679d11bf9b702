-- A president removes a member, is refused the dissolving while another member is left, and dissolves the guild once
-- he is alone in it.
local guild = require("guild")
login()
guild.found("Stormwatch")
server.control("guildPeer", { peer = 5, act = "apply" })
request("Guild", "dealApply", { id = request("Guild", "applyList").data.guildApplys[1].id, act = 1 })
tap("guild_manage")
waitFor("Warden Oren")

tap{"m_pSelectButton", near = "Warden"}
tap("callBackDissolve")
waitFor{containing = "no other members"}

tap{"m_pSelectButton", near = "Warden Oren"}
tap{"callBackRemove", near = "Warden Oren"}
guild.confirm()
waitUntil(function() return not shows("Warden Oren") end)
equal(lastRequest("Guild_position").pid, 0)

tap{"m_pSelectButton", near = "Warden"}
tap("callBackDissolve")
guild.confirm()
waitFor("GuildNoneView")
equal(#request("Guild", "search", { name = "Stormwatch" }).data, 0)
