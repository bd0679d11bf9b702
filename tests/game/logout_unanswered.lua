-- Logging out while a message box waits for an answer frees the whole game scene: the box holds the scene that holds
-- the box.
login()
post("logout Succeed")
clearCaches()
local before = stats().objects

login()
server.next("User_get", { drop = true })
request("User", "get")
waitFor{ containing = "cannot be reached" }
post("logout Succeed")
equal(screen(), "Login")
clearCaches()
local after = stats().objects
assert(after <= before + 100, ("%d objects after the logout, %d after the one before"):format(after, before))

login()
waitFor("HomeView")
