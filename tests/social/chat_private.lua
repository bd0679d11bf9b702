-- A private conversation with a friend, who answers; it is still there after a restart, even when the server has
-- nothing new to tell. The guild tab refuses a player without a guild.
-- sizes: 720x1280 768x1024
local tabs = require("tabs")

login()
local asker = request("Friend", "getRequests").data.friendRequests[1]
request("Friend", "accept", { targetId = asker.fid })

tap("ChatButton")
waitFor("m_pSend")
tabs.tap(2)
waitFor("You are not in a guild.")
tabs.tap(3)
waitFor(asker.name)
wait(3) -- the tip fades
shot("chat-private-list")
tap("MyTextFieldTTF")
enter("Shall we ride at dawn?")
assert(not ready("m_pSend"), "Send looks shut until someone is chosen")
tabs.tap(2)
assert(not ready("m_pSend"), "and on the guild tab without a guild")
wait(3) -- its tip fades
tabs.tap(3)
tap(asker.name)
waitFor("m_pPrivateBack")
assert(ready("m_pSend"), "Send looks ready with words for someone")
tap("m_pSend")
waitFor("Shall we ride at dawn?")
waitFor{containing = "I read every word"}
wait(1)
shot("chat-private")

-- The conversation comes back from the device after a restart.
post("logout Succeed")
login()
server.next("Chat_getPrivateChats", { body = { code = "0000", data = { privateChats = {} } } })
tap("ChatButton")
waitFor("m_pSend")
tabs.tap(3)
tap(asker.name)
waitFor("Shall we ride at dawn?")
waitFor{containing = "I read every word"}
tap("m_pPrivateBack")
waitFor(asker.name)
back()
waitUntil(function() return not shows("m_pSend") end)
