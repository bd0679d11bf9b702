-- sizes: 720x1280 768x1024
-- The strategy guide: its page over the screen while the chat button steps aside, and gift codes in its second tab.
login()
assert(shows("ChatButton"))
navigate(NAV.Strategy)
waitFor("Strategy")
waitFor("A Warden's guide")
assert(not shows("ChatButton"), "the chat button steps aside for the page")
assert(not enabled("Guide"), "the guide's tab is the one on show")
assert(shows("The campaign") and shows("Daily tasks"), "the guide has its sections")
shot("strategy-guide")

-- A tip covers neither the title nor the field.
local function clearOfTheForm(words)
    for _, covered in ipairs{ "Redeem a gift code", "EditBox" } do
        local word, tip = bounds(covered), bounds{containing = words}
        assert(word.y >= tip.y + tip.height or tip.y >= word.y + word.height, covered .. " lies under the tip")
    end
end

-- The second tab: the gift code, and no page over it.
tap("Gift Code")
waitFor("m_pSubmitButton")
assert(not shows("A Warden's guide"), "the page goes with its tab")
equal(text("EditBox"), "Type your gift code here")
tap("m_pSubmitButton")
waitFor{containing = "Please type a gift code."}
clearOfTheForm("Please type a gift code.")
tap("EditBox")
enter("NOPE")
tap("m_pSubmitButton")
waitFor{containing = "not valid"}
clearOfTheForm("not valid")
local coins = tonumber(server.control("player").user.coin)
tap("EditBox")
enter("BEACON2026")
tap("m_pSubmitButton")
equal(lastRequest("ExCode_exchange").code, "BEACON2026")
waitFor("AwardItemView")
equal(server.control("player").user.coin, coins + 20000)
tap{"OK", within = "AwardItemView"}
shot("strategy-gift-code")

-- The back key leaves the screen and its page.
tap("Guide")
waitFor("A Warden's guide")
back()
waitUntil(function() return screen() == "HomeView" end)
assert(not shows("A Warden's guide"), "the page goes with the screen")
assert(shows("ChatButton"), "the chat button is back")
navigate(NAV.Strategy)

-- Home by the third tab, which takes the page away too.
waitFor("A Warden's guide")
tap("Back home")
waitUntil(function() return screen() == "HomeView" end)
assert(not shows("A Warden's guide"))
