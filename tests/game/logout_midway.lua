-- A logout in the middle of things: what the game opened or waits for goes with it, in the frame of the logout.
-- What the login waits for in that frame, with nothing of the game's under way:
login()
postNow("logout Succeed")
local loginWaits = stats().busy
wait(0.2)
login()

-- A payment under way, whose credit comes late: the platform's own dialog stays, but its end no longer reaches a game,
-- nobody asks for the credit, and the login is free.
server.control("creditDelay", { seconds = 4 })
post("show recharge")
waitFor("RechargeView")
tap("$6")
waitFor("Pay")
equal(stats().busy, 1)  -- the payment covers the screen while it waits
postNow("logout Succeed")
equal(stats().busy, loginWaits)  -- the payment's wait ends with the logout, not with the old game a frame later
wait(0.2)
equal(screen(), "Login")
tap("Pay")
wait(1)
assert(not shows("BusyLayer"), "the login is not covered by the old game's wait")
equal(lastRequest("Charge_getResult"), nil)
login()
equal(screen(), "HomeView")

-- The same with the payment given up.
post("show recharge")
waitFor("RechargeView")
tap("$6")
waitFor("Pay")
postNow("logout Succeed")
equal(stats().busy, loginWaits)
wait(0.2)
tap("Cancel")
wait(1)
assert(not shows("BusyLayer"), "the login is not covered by the old game's wait")

-- A rename's text dialog goes with the game: what is typed next is the login's name.
login()
tap("userDetailsCallBack")
waitFor("UserDetail")
tap("m_pButtonRename")
waitFor("ChangeName")
tap("EditBox")
waitFor("host::TextDialog")
post("logout Succeed")
equal(screen(), "Login")
assert(not shows("host::TextDialog"), "the rename's dialog closes with the game")
login("Warden Two")
equal(server.control("player").account, "Warden Two")
