-- Shared steps of the guild's scenarios.
local guild = {}

-- Opens the guild screen and founds a guild of that name; ends on its home page.
function guild.found(name)
    navigate(30)
    tap("guild_create2")
    tap{"m_pContainer", within = "GuildCreateView"}
    enter(name)
    tap("guild_create")
    waitFor("GuildView")
end

-- Taps OK in the message box that asks.
function guild.confirm()
    tap{"onOk", within = "DMessageBox"}
end

return guild
