-- Guild replies of the wrong shape or with unknown ids leave every guild screen usable: it shows what it can, and the
-- back key still leads home.
local guild = require("guild")
local tabs = require("tabs")
local function reply(name, data) server.next(name, { body = { code = "0000", data = data, ts = 0 } }) end
login()
reply("Guild_get", { guild = { id = "x", arUser = 5, lv = -3 }, guildUser = { gid = 7, ques_id = 999, sign_ts = "y" },
    guildMall = { items = "none" } })
navigate(30)
waitUntil(function() return shows("GuildView") or shows("GuildNoneView") end)
back()
waitUntil(function() return screen() ~= "Guild" end)

guild.found("Stormwatch")
reply("Guild_applyList", { guildApplys = { 1, "two", { id = "3", name = 4 } } })
reply("Guild_getLogs", { guildLogs = { { ts = "x", type = 3, params = 5 }, { id = 2, type = 77 }, "line" } })
tap("guild_manage")
waitFor("GuildManageView")
tabs.tap(2)
tabs.tap(3)
back()

reply("GuildMall_refresh", { guildMall = { refresh_count = "many", items = { 99999, -1, "x" } }, remainConValue = "lots" })
request("Guild", "upgradeTree", { type = 2, num = 10 })
tap("guild_shop")
waitFor("GuildMallCell")
tap("m_pRefreshBtn")
wait(1)
back()

reply("Guild_getList", { guildBasics = { { id = 1 }, { name = 5 }, 7 }, guildApplys = "none" })
reply("Guild_details", { guild = { id = 1, arUser = "x", announcement = 9 } })
tap("guild_rank")
waitFor("GuildRankCell")
tap{"GuildRankCell", index = 1}
wait(1)
back()
back()

reply("Guild_sign", { guild = 5, guildUser = "x", notice = { type = "z" } })
tap{"touchCallBack", index = 1}
wait(3)
back()
waitUntil(function() return screen() ~= "Guild" end)
