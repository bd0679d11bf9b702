-- sizes: 720x1280 768x1024
-- The settings: the guide, the sound switches that outlast a restart, feedback, and gift codes right and wrong. The battle speed
-- chosen in a battle is the speed of the next one, also after a restart.
local battle = require("battle")
login()
navigate(NAV.Setting)
waitFor("Setting")
waitFor("The Warden")
assert(not enabled("Guide"), "the guide's tab is the one on show")
shot("settings-guide")

-- The sound: music off, and it stays off after a restart.
tap("Sound")
waitFor("m_pMusicOn")
assert(shows("m_pSfxOn") and not shows("m_pSfxOff"))
tap("m_pMusicOn")
assert(shows("m_pMusicOff") and not shows("m_pMusicOn"), "the switch shows music off")
shot("settings-sound")
tap("Guide")
tap("Sound")
assert(shows("m_pMusicOff"), "the tab shows the switch as it is")
post("logout Succeed")
login()
navigate(NAV.Setting)
tap("Sound")
assert(shows("m_pMusicOff") and shows("m_pSfxOn"), "the switches outlast the restart")

-- Feedback: nine characters are too few; ten are sent, counted as characters, not bytes; leaving the tab clears it.
local function sentFeedback()
    local count = 0
    for _, request in ipairs(requests()) do count = count + (request.name == "FeedBack_add" and 1 or 0) end
    return count
end
tap("Feedback")
waitFor("MyTextFieldTTF")
shot("settings-feedback")
tap("inputCallBack")
enter("Too short")
tap("m_pSend")
waitFor{containing = "at least ten characters."}
equal(sentFeedback(), 0)
enter("Ten! Sent.")
equal(text("MyTextFieldTTF"), "Ten! Sent.")
tap("m_pSend")
waitFor{containing = "Your message has been sent."}
equal(lastRequest("FeedBack_add").content, "Ten! Sent.")
equal(text("MyTextFieldTTF"), "Write at least ten characters here.", "a sent message is cleared")
tap("inputCallBack")
enter("十个字的意见也足够了")
tap("m_pSend")
waitFor{containing = "Your message has been sent."}
equal(sentFeedback(), 2)
equal(#server.control("player").feedback, 2)
tap("inputCallBack")
enter("A draft left behind")
tap("m_pReset")
equal(text("MyTextFieldTTF"), "Write at least ten characters here.", "the reset clears it")
tap("inputCallBack")
enter("A draft left behind")
tap("Sound")
tap("Feedback")
equal(text("MyTextFieldTTF"), "Write at least ten characters here.", "leaving the tab clears it")

-- A tip covers neither the title nor the field.
local function clearOfTheForm(words)
    for _, covered in ipairs{ "Redeem a gift code", "Type the code exactly as you received it.", "EditBox" } do
        local word, tip = bounds(covered), bounds{containing = words}
        assert(word.y >= tip.y + tip.height or tip.y >= word.y + word.height, covered .. " lies under the tip")
    end
end

-- A gift code: a wrong one is refused, a right one gives its gifts once.
tap("Codes")
waitFor("m_pButtonSubmit")
tap("m_pButtonSubmit")
waitFor{containing = "Please type a gift code."}
clearOfTheForm("Please type a gift code.")
equal(lastRequest("ExCode_exchange"), nil)
tap("EditBox")
enter("NOSUCHCODE")
tap("m_pButtonSubmit")
equal(lastRequest("ExCode_exchange").code, "NOSUCHCODE")
waitFor{containing = "not valid"}
clearOfTheForm("not valid")
equal(text("EditBox"), "", "the code is gone once sent")
local title, tab = bounds("Redeem a gift code"), bounds("Codes")
assert(title.y + title.height <= tab.y, "the title lies below the tabs")
shot("settings-gift-code")
local gems = tonumber(server.control("player").user.point)
tap("EditBox")
enter("embervale")
tap("m_pButtonSubmit")
waitFor("AwardListView")
equal(server.control("player").user.point, gems + 100)
tap{"OK", within = "AwardListView"}
tap("EditBox")
enter("EMBERVALE")
tap("m_pButtonSubmit")
waitFor{containing = "already been used"}
back()
waitUntil(function() return screen() == "HomeView" end)

-- The battle speed chosen in one battle is that of the next, after a restart too.
battle.start({ monsters = battle.strong, seed = 5, map = 106 }, 1)
waitFor("BattleStart")
tap(320, 480)
waitFor("toggleSpeed")
assert(shows("m_p1xLabel"))
tap("toggleSpeed")
assert(shows("m_p2xLabel"))
post("logout Succeed")
login()
battle.start({ monsters = battle.strong, seed = 5, map = 106 }, 1)
waitFor("BattleStart")
tap(320, 480)
waitFor("toggleSpeed")
assert(shows("m_p2xLabel") and not shows("m_p1xLabel"), "the next battle runs at the speed chosen")
