-- Guild views opened again show their records as they are now, after changes made while they were closed; the back
-- key closes them part-way through, and nothing that they opened stays behind.
local guild = require("guild")
local tabs = require("tabs")
login()
guild.found("Stormwatch")

-- The shop, after a redraw made elsewhere.
tap("guild_shop")
waitFor("GuildMallCell")
equal(text("m_pRemainCount"), "3")
back()
waitUntil(function() return not shows("GuildMallView") end)
request("Guild", "upgradeTree", { type = 2, num = 10 })
request("GuildMall", "refresh")
tap("guild_shop")
waitFor("GuildMallCell")
equal(text("m_pRemainCount"), "2")
equal(text("m_pCrtContribute"), "50")
back()

-- The management screen is kept: shown again, it lists the member taken in meanwhile.
tap("guild_manage")
waitFor("GuildManageCell")
equal(count("GuildManageCell"), 1)
back()
waitUntil(function() return not shows("GuildManageView") end)
server.control("guildPeer", { peer = 9, act = "apply" })
local applications = request("Guild", "applyList").data.guildApplys
request("Guild", "dealApply", { id = applications[1].id, act = 1 })
tap("guild_manage")
waitFor("Hollis")
equal(count("GuildManageCell"), 2)

-- The back key closes the hand-over popup first, then the screen; a line-up opened from a row goes with its back key.
tap{"m_pSelectButton", near = "Warden"}
tap("callBackDemise")
waitFor("GuildDemiseView")
back()
waitUntil(function() return not shows("GuildDemiseView") end)
assert(shows("GuildManageView"))
tap{"m_pSelectButton", near = "Hollis"}
tap{"callBackDetails", near = "Hollis"}
waitFor("OtherFormationView")
back()
waitUntil(function() return not shows("OtherFormationView") end)
waitFor("GuildManageTable")
back()
waitUntil(function() return not shows("GuildManageView") end)

-- The ranking is kept too: its members tab lists the member taken in meanwhile.
tap("guild_rank")
waitFor("GuildRankCell")
tabs.tap(2)
waitFor("Hollis")
back()
waitUntil(function() return not shows("GuildRankView") end)
server.control("guildPeer", { peer = 5, act = "apply" })
applications = request("Guild", "applyList").data.guildApplys
request("Guild", "dealApply", { id = applications[1].id, act = 1 })
tap("guild_rank")
tabs.tap(2)
waitFor("Warden Oren")
back()
waitFor("GuildView")
