-- The world channel through the floating button: a message typed, sent and shown, an emoticon inline, a long message
-- that wraps, and what other players say, shown as typed even when it looks like markup or a format.
-- sizes: 720x1280 768x1024
login()
waitFor("ChatButton")
tap("ChatButton")
waitFor("m_pSend")
wait(0.5)
assert(not ready("m_pSend"), "Send looks shut with nothing written")
shot("chat-empty")
local strip, page = bounds{"DTableView", within = "DTabView"}, bounds("m_pContainer")
assert(math.abs(strip.x + strip.width / 2 - (page.x + page.width / 2)) <= 1, "the tabs lie centred over the page")
local hint, field = bounds("Write a message"), bounds("m_pMsgContainer")
assert(hint.x >= field.x and hint.x + hint.width <= field.x + field.width + 1, "the hint fits its field")

tap("MyTextFieldTTF")
enter("Well met, wardens!")
assert(ready("m_pSend"), "and ready once something is")
tap("m_pSend")
waitFor("Well met, wardens!")
equal(text("MyTextFieldTTF"), "Write a message")

-- A confirmed text is cut to 150 bytes of whole characters, two-byte ones included.
tap("MyTextFieldTTF")
enter("a" .. string.rep("é", 80))
equal(text("MyTextFieldTTF"), "a" .. string.rep("é", 74))
tap("MyTextFieldTTF")
enter(string.rep("🔥", 40))
equal(text("MyTextFieldTTF"), string.rep("🔥", 37))
tap("MyTextFieldTTF")
enter("")

-- An emoticon goes into the input as its markup and shows as a picture.
tap("emoticonCallBack")
tap{"ChatEmoticonCell", index = 3}
equal(text("MyTextFieldTTF"), "[3]")
assert(not ready("m_pSend"), "Send looks shut within the channel's interval after a message")
wait(10) -- the channel's interval between two messages
assert(ready("m_pSend"), "and ready once it has passed")
tap("m_pSend")
waitUntil(function() return count("ChatViewCell") >= 2 end)

server.control("player", { account = "Warden Corvin", user = { name = "%s%n [color=FFFF0000]Corvin" } })
server.control("chat", { peer = 2, msg = "[color=FFFF0000]red?[/color] %d%s%n [b]" })
server.control("chat", { peer = 10, msg = string.rep("黎明之前我们在山谷里等待号角响起", 3) })
waitFor{containing = "%d%s%n"}
waitFor{containing = "%s%n [color=FFFF0000]Corvin"}
local long = bounds{containing = "黎明之前"}
assert(long.height > 40, "a long message wraps")
assert(long.width <= 450, "and stays inside its bubble")
wait(1)
shot("chat-full")

-- The back key closes the emoticons first and the window next; opened again, it shows what was said meanwhile.
tap("emoticonCallBack")
waitFor("ChatEmoticonCell")
back()
waitUntil(function() return not shows("ChatEmoticonCell") end)
assert(shows("m_pSend"), "the window stays open under the emoticons")
back()
waitUntil(function() return not shows("m_pSend") end)
server.control("chat", { peer = 4, msg = "Anyone for the tower tonight?" })
tap("ChatButton")
waitFor("Anyone for the tower tonight?")
