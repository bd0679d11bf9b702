-- The private list follows the friends as they arrive: one accepted while the list shows is on it at once, and still
-- there when the list is shown again after a conversation; before them, the link to the guild pages.
local tabs = require("tabs")

login()
local asker = request("Friend", "getRequests").data.friendRequests[1]

-- With no friends and no guild, the list's link to the guild pages goes there; that the guild tab said "not in a
-- guild" before is news, not a refusal of the link.
tap("ChatButton")
waitFor("m_pSend")
tabs.tap(2)
waitFor("You are not in a guild.")
tabs.tap(3)
tap("m_pJoinGuild")
waitFor("GuildNoneView")
back()
waitFor("HomeView")

tap("ChatButton")
waitFor("m_pSend")
tabs.tap(3)
wait(1)
assert(not shows(asker.name), "not a friend yet")
request("Friend", "accept", { targetId = asker.fid })
request("Friend", "getFriends")
waitFor(asker.name, 2)
tap(asker.name)
waitFor("m_pPrivateBack")
tap("m_pPrivateBack")
waitFor(asker.name, 2)
