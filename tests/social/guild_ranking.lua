-- The ranking starts from its first page even when a search on the guild list left its results behind; it pages, and
-- its members tab ranks the guild's members by contribution.
-- sizes: 720x1280 768x1024
local guild = require("guild")
local tabs = require("tabs")
login()
navigate(30)
tap("guild_join2")
tap("guild_search")
tap{"m_pContainer", within = "GuildSearchView"}
enter("Vale")
tap{"guild_enter", within = "GuildSearchView"}
waitUntil(function() return count("GuildJoinCell") == 1 end)
back()
waitFor("GuildNoneView")
guild.found("Stormwatch")

tap("guild_rank")
waitFor("GuildRankCell")
equal(lastRequest("Guild_getList").id, 0)
assert(count("GuildRankCell") > 1, "the ranking is the whole list, not the search's result")
equal(text{"guild_rank_cell_rank", near = "Order of the Vale"}, "1")
shot("guild-ranking")

-- Pulled past its end, the ranking brings its second and last page.
guild.pull{"ListView<GuildRankCell, DLoadingTableView>", index = 1}
waitUntil(function() return lastRequest("Guild_getList").id == 20 end)
waitFor{"Stormwatch", within = "GuildRankCell"}

-- A guild's row opens its details above the ranking; the back key closes them, then the ranking.
tap{"Stormwatch", within = "GuildRankCell"}
waitFor("GuildDetailsView")
back()
waitUntil(function() return not shows("GuildDetailsView") end)

tabs.tap(2)
waitFor{"guild_contribution", near = "Warden"}
equal(text{"guild_contribution", near = "Warden"}, "0")
shot("guild-ranking-members")
back()
waitFor("GuildView")
