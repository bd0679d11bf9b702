-- A voice message held, recorded, sent and played; another player's voice fetched once and played; the chat button
-- dragged without opening the chat, gliding to the nearest edge.
login()

waitFor("ChatButton")
local x, y = center("ChatButton")
drag(x, y, 300, 520)
wait(0.5)
assert(not shows("m_pSend"), "a drag does not open the chat")
local movedX, movedY = center("ChatButton")
equal(movedX, 40) -- back at the left edge, at the height where it was let go
assert(math.abs(movedY - 520) < 2, "keeps its height")

tap("ChatButton")
waitFor("m_pSend")
hold("ChatRecordButton", 2.6)
waitFor{containing = "2\""}
local sent = lastRequest("Chat_sendWorldSound")
equal(sent.length, 2)
tap{containing = "2\""}
assert(lastRequest("Chat_getSoundFile") == nil, "the player's own voice is on the device already")

-- A short press records nothing; a long one ends by itself at the longest a voice may last.
hold("ChatRecordButton", 0.3)
wait(1)
equal(count{containing = "\""}, 1)
hold("ChatRecordButton", 32)
waitFor{containing = "30\""}
equal(lastRequest("Chat_sendWorldSound").length, 30)

server.control("chat", { peer = 3, voice = 4 })
waitFor{containing = "4\""}
tap{containing = "4\""}
waitUntil(function() return lastRequest("Chat_getSoundFile") ~= nil end)
wait(4)
tap{containing = "4\""}
local fetched = 0
for _, each in ipairs(requests()) do fetched = fetched + (each.name == "Chat_getSoundFile" and 1 or 0) end
equal(fetched, 1)
back()
