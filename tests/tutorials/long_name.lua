-- sizes: 720x1280 768x1024
-- A name typed to come in that is longer than a player's name may be: the name box says that it was cut, and neither
-- that warning nor the one of a name typed there covers the box, the page's title or its buttons. A long name typed
-- and left open in the box is cut when the tap on "That is me" closes the box; that tap confirms nothing, the next
-- confirms the name on show, and the home screen calls the player by it. A name that the server proposes is cut the same.
local tutorial = require("tutorial")
login("Tamsin Reed")
waitUntil(function()
    if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
    return shows("m_pSubmitButton")
end, 180)
local cut = "A name keeps at most eight characters, so yours was cut to fit."
waitFor(cut)
equal(text("EditBox"), "Tamsin R")
-- The warning covers neither the name box nor the words and buttons of its page.
local function clear(tip)
    local line = bounds(tip)
    for _, covered in ipairs{ "EditBox", "Your name", "m_pSubmitButton", "randNameCallBack" } do
        local box = bounds(covered)
        assert(line.y > box.y + box.height or line.y + line.height < box.y, "the warning lies over " .. covered)
    end
end
clear(cut)
shot("long-name")
wait(3)
tap("EditBox")
enter("Bryn Ashfield")
equal(text("EditBox"), "Bryn Ash")
waitFor(cut)
clear(cut)
tap("EditBox")
typeText("Tamsin Reed")
tap("m_pSubmitButton")
assert(shows("m_pSubmitButton") and not shows("selectCallBack"), "the tap that cut the name confirmed it")
equal(text("EditBox"), "Tamsin R")
waitFor(cut)
assert(server.control("player").user.name ~= "Tamsin R", "the cut name went to the server unseen")
shot("cut-by-tap")
-- A proposed name is held to the same rule as a typed one, and says so.
wait(3)
server.next("User_randName", { body = { code = "0000", data = { name = "Flint Dawnward" } } })
tap("randNameCallBack")
equal(text("EditBox"), "Flint Da")
waitFor(cut)
clear(cut)
shot("cut-proposed")
tap("EditBox")
enter("Tamsin Reed")
tap("m_pSubmitButton")
waitFor("selectCallBack")
equal(server.control("player").user.name, "Tamsin R")
tap("selectCallBack")
waitFor("buttonCallBack")
tutorial.firstStage()
tutorial.press("m_pQuit")
tutorial.press{"m_pButton", within = "AwardItemView"}
tutorial.press("onConfirmBut", nil, tutorial.OVER_LEVEL_UP)
waitFor("buttonCallBack")
tutorial.press{"menuCallBack", within = "Navigation"}
waitUntil(function() return screen() == "HomeView" end)
equal(text("username"), "Tamsin R")
shot("home-name")
