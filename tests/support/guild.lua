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

-- Scrolls the list in the container to its end and pulls it past that, which asks for its next page.
function guild.pull(container)
    local area = bounds(container)
    local x, low, high = area.x + area.width / 2, area.y + 40, area.y + area.height - 20
    for _ = 1, 8 do drag(x, low, x, high) end
    drag(x, low, x, low + 400)
    wait(1)
end

-- Scrolls the list in the container back to its start.
function guild.rewind(container)
    local area = bounds(container)
    local x = area.x + area.width / 2
    for _ = 1, 10 do drag(x, area.y + area.height - 20, x, area.y + 40) end
    wait(1)
end

return guild
