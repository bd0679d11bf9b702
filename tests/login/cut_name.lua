-- sizes: 720x1280 768x1024
-- A name typed to come in that is longer than an account keeps: the field says that it was cut, and shows what it
-- kept. The game then calls the player by the shorter name of a player; typed back on the way in, that name brings
-- the player back to their game when they say so, or starts a new one when they would rather.
local helpers = require("login")
skipSplash()
waitFor("enterGameCallBack")
helpers.typeName("Marigold Fenwick")
local cut = "A name keeps at most ten characters, so yours was cut to fit."
waitFor(cut)
equal(text("EditBox"), "Marigold F")
local tip = bounds(cut)
for _, covered in ipairs{ "EditBox", "Who comes to light the beacons?", "enterGameCallBack" } do
    local box = bounds(covered)
    assert(tip.y > box.y + box.height or tip.y + tip.height < box.y, "the warning lies over " .. covered)
end
shot("cut-name")
helpers.enterGame()
equal(helpers.player().account, "Marigold F")

-- The name page offers the account's name, cut again to what a player's name keeps; the player takes it.
waitUntil(function()
    if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
    return shows("m_pSubmitButton")
end, 180)
equal(text("EditBox"), "Marigold")
wait(3)
tap("m_pSubmitButton")
waitFor("selectCallBack")
equal(helpers.player().user.name, "Marigold")
local step = helpers.player().rookie.lastStep

-- Back on the way in, the field offers the account; the player types the name the game called them by.
post("logout Succeed")
waitFor("enterGameCallBack")
equal(text("EditBox"), "Marigold F")
helpers.typeName("Marigold")
tap("enterGameCallBack")
waitFor("DMessageBox")
equal(text("m_msg"), '"Marigold" is what your hero is called in the game kept under the name "Marigold F". OK goes '
    .. 'back to that game; Cancel starts a new one as "Marigold".')
shot("your-game")
tap{"OK", within = "DMessageBox"}
waitUntil(function() return screen() ~= "Login" end)
equal(helpers.player().account, "Marigold F")
equal(helpers.player().rookie.lastStep, step)
equal(helpers.sent("Platform_login"), 2)

-- The account's own name needs no question; the shown name, refused, starts a new player under it.
post("logout Succeed")
waitFor("enterGameCallBack")
equal(text("EditBox"), "Marigold F")
helpers.enterGame()
equal(helpers.player().account, "Marigold F")
post("logout Succeed")
waitFor("enterGameCallBack")
helpers.typeName("Marigold")
tap("enterGameCallBack")
-- The back key answers nothing for the player: the question stays until they choose.
back()
assert(shows("DMessageBox") and screen() == "Login", "the back key answered the question")
equal(helpers.sent("Platform_login"), 3)
tap{"Cancel", within = "DMessageBox"}
waitUntil(function() return screen() ~= "Login" end)
equal(helpers.player().account, "Marigold")
equal(helpers.player().user.lv, 1)
post("logout Succeed")
waitFor("enterGameCallBack")
equal(text("EditBox"), "Marigold")
