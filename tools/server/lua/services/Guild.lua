-- Guilds. No guild is founded on this server yet: every player is without one.
local Guild = service("Guild")

players.share("guild", function(guild) guild.gid = 0 end)

function Guild.get(player)
    return { guild = { id = player.guild.gid }, guildUser = { uid = player.uid, gid = player.guild.gid } }
end
