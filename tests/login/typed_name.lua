-- The way in of a build without accounts.
local helpers = require("login")
skipSplash()
waitFor("Tap to type your name")

-- The name is typed into the field itself, where its text goes.
tap("EditBox")
local field, typing = bounds("EditBox"), bounds("host::TextDialog")
for _, side in ipairs({ "x", "y", "width", "height" }) do
    assert(math.abs(field[side] - typing[side]) < 1, ("the typing covers %s %.0f of the field's %.0f"):format(side,
        typing[side], field[side]))
end
assert(not shows("Tap to type your name"), "the field's own text makes way")
shot("name-entry")
back()
waitFor("Tap to type your name")
equal(text("m_pVersion"), "1.0.0")
assert(not shows("m_pMyServer") and not shows("m_pUserCenter"))

-- A tap beside the typing ends it and reaches what it tapped.
tap("EditBox")
tap("enterGameCallBack")
assert(not shows("host::TextDialog"), "the typing has ended")
waitFor("Please type a name first.")
equal(helpers.sent("Platform_login"), 0)

-- Ten characters at most, and none of them can change the query.
helpers.typeName("Warden&u=é-too-long")
helpers.enterGame()
equal(helpers.player().account, "Warden&u=é")
equal(helpers.sent("Platform_loginSetToken"), 0)
equal(helpers.sent("Rookie_get"), 0)
assert(helpers.player().registered)
equal(#device().reminders, 2)

-- Another player after a logout: a new one, with nothing left over.
post("logout Succeed")
waitFor("enterGameCallBack")
equal(text("EditBox"), "Warden&u=é")
login("Ash")
equal(helpers.player().user.lv, 1)
equal(helpers.sent("Rookie_get"), 1)
equal(#device().reminders, 2)
