-- A player months in, as the server's `full` control makes him for the benchmarks: every list long, in the replies
-- that the screens show and on the screens themselves.
local tabs = require("tabs")
login()
local made = server.control("full")
equal(made.equips, 300)
equal(made.friends, 100)
equal(made.requests, 51) -- the roster's first peer asks every new player
equal(made.mails, 100)
equal(made.members, 50)
equal(made.logs, 200)
equal(made.world, 200)
equal(made.guild, 200)
equal(made.private, 200)
assert(made.heroes >= 30 and made.items >= 50, "every hero and item of the tables")

post("logout Succeed")
login()
equal(#request("Friend", "getFriends").data.friends, 100)
equal(#request("Friend", "getRequests").data.friendRequests, 51)
equal(#request("Mail", "getMails").data.mails, 100)
equal(#request("Guild", "get").data.guild.arUser, 50)
equal(#request("Guild", "getLogs").data.guildLogs, 200)
equal(#request("Chat", "getWorld", { id = 0 }).data.chatMsg, 200)

-- The lists show their first rows only, and the rest as they scroll.
navigate(NAV.Equip)
wait(1)
local rows = count("EquipViewCell")
assert(rows > 0 and rows < 40, rows .. " equipment rows on view")
