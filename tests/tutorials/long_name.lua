-- sizes: 720x1280 768x1024
-- A name typed to come in that is longer than a player's name may be: the name box says that it was cut, and neither
-- that warning nor the one of a name typed there covers the box.
login("Tamsin Reed")
waitUntil(function()
    if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
    return shows("m_pSubmitButton")
end, 180)
local cut = "A name keeps at most eight characters, so yours was cut to fit."
waitFor(cut)
equal(text("EditBox"), "Tamsin R")
local function clear(tip)
    local line, box = bounds(tip), bounds("EditBox")
    assert(line.y > box.y + box.height or line.y + line.height < box.y, "the warning lies clear of the name box")
end
clear(cut)
shot("long-name")
wait(3)
tap("EditBox")
enter("Bryn Ashfield")
equal(text("EditBox"), "Bryn Ash")
waitFor(cut)
clear(cut)
tap("m_pSubmitButton")
waitFor("selectCallBack")
equal(server.control("player").user.name, "Bryn Ash")
