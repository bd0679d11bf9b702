-- The details opened for another guild show nothing of the guild before, while they wait and when the reply fails.
login()
navigate(30)
tap("guild_join2")
waitFor("GuildJoinCell")
tap{"m_pSelectButton", near = "Order of the Vale"}
tap("guild_join_cell_details")
waitFor("Warden Maelis")
tap{"guild_cancel", within = "GuildDetailsView"}
waitUntil(function() return not shows("GuildDetailsView") end)

allowError("9999")
server.next("Guild_details", { body = { code = "9999" } })
tap{"m_pSelectButton", index = 2}
tap("guild_join_cell_details")
waitFor("GuildDetailsView")
wait(1)
assert(not shows{"Order of the Vale", within = "GuildDetailsView"}, "not the name of the guild before")
assert(not shows{"Warden Maelis", within = "GuildDetailsView"}, "not the members of the guild before")
