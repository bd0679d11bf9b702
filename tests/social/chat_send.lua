-- "Send" looks ready only when its tap would send: a text written, on a channel that can take it, the interval since
-- the last message past. Otherwise it looks shut, and its tap says why.
-- sizes: 720x1280 768x1024
local tabs = require("tabs")
login()
waitFor("ChatButton")
tap("ChatButton")
waitFor("m_pSend")
assert(enabled("m_pSend") and not ready("m_pSend"), "an empty text cannot be sent")
tap("m_pSend")
waitFor("Write something first.")

-- Send lights as the text is typed, before it is confirmed, and the typed text reads clearly on its field.
tap("MyTextFieldTTF")
typeText("Torches at the ford")
assert(ready("m_pSend"), "a text being typed can be sent")
local typed = readable{containing = "Torches at the ford"}[1]
assert(typed.contrast >= 4.5, ("the typed text reads at a contrast of %.1f"):format(typed.contrast))
wait(0.5)
shot("chat-send-typing")
typeText("")
assert(not ready("m_pSend"), "nor once it is typed away")
enter("Torches at the ford")
assert(ready("m_pSend"), "a written text can be sent")
tap("m_pSend")
waitFor{"Torches at the ford", within = "ChatViewCell"}
tap("MyTextFieldTTF")
enter("And rope")
assert(not ready("m_pSend"), "the next message waits the channel's interval")
tap("m_pSend")
waitFor{containing = "wait"}
wait(10)
assert(ready("m_pSend"), "and may go once it is past")
local send = bounds("m_pSend")
assert(send.width > 0 and send.height > 0, "Send is on view")
shot("chat-send-ready")

-- Without a guild, the guild channel takes nothing.
tabs.tap(2)
waitFor("You are not in a guild.")
assert(not ready("m_pSend"), "the guild channel of a player without a guild")
tap("m_pSend")
tabs.tap(1)
assert(ready("m_pSend"), "the world channel takes the same text")
