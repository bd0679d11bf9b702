-- A player without a guild looks through the guilds 20 at a time, searches one by name and goes back to the list,
-- opens one's details, and applies to one and withdraws.
-- sizes: 720x1280 768x1024
login()
navigate(30)
tap("guild_join2")
waitFor("GuildJoinCell")
equal(count("GuildJoinCell") > 0, true)
equal(text{"guild_join_cell_rank", near = "Order of the Vale"}, "1")
shot("guild-list")

-- Pulled past its end, the list brings the next page, which is its last.
local guild = require("guild")
local function pull() guild.pull("ListView<GuildJoinCell, DLoadingTableView>") end
pull()
waitUntil(function() return #lastRequest("Guild_getList") and lastRequest("Guild_getList").id == 20 end)
waitFor("Moonfall")
pull()
equal(lastRequest("Guild_getList").id, 20)

-- A search shows only its results and cannot be paged; the cancel button brings back the whole list.
tap("guild_search")
waitFor("GuildSearchView")
assert(not ready{"guild_enter", within = "GuildSearchView"}, "searching looks shut without a name")
tap{"m_pContainer", within = "GuildSearchView"}
enter("Moonlit")
assert(ready{"guild_enter", within = "GuildSearchView"}, "and ready with one")
tap{"guild_enter", within = "GuildSearchView"}
waitFor("GuildJoinCell")
equal(count("GuildJoinCell"), 1)
local name = bounds("guild_join_cell_name")
assert(name.width <= 300, "a long name stays inside its row")
shot("guild-search")
tap("guild_cancel")
waitFor("Order of the Vale")
equal(lastRequest("Guild_getList").id, 0)
equal(screen(), "Guild")

-- Back on its first page, the list pages again.
pull()
equal(lastRequest("Guild_getList").id, 20)
guild.rewind("ListView<GuildJoinCell, DLoadingTableView>")

-- The details of a guild list its members.
tap{"m_pSelectButton", near = "Order of the Vale"}
tap("guild_join_cell_details")
waitFor("GuildDetailsView")
waitFor("Warden Maelis")
equal(text("guild_count"), "3/30")
shot("guild-details")
tap{"guild_cancel", within = "GuildDetailsView"}

-- Applying marks the row; the same button then withdraws.
tap("guild_join_cell_apply")
waitFor("guild_join_cell_applied")
assert(shows("guild_font_cancel"))
tap("guild_join_cell_apply")
waitUntil(function() return not shows("guild_join_cell_applied") end)
equal(lastRequest("Guild_apply").act, 2)

-- The back key closes the list, then leaves the guild.
back()
waitFor("GuildNoneView")
back()
waitUntil(function() return screen() ~= "Guild" end)
