-- Each step of the way in can fail, says so, and goes on after a retry.
local helpers = require("login")
local unreachable = { containing = "cannot be reached" }

server.next("Platform_getServerList", { drop = true })
server.next("Platform_getServerList", { status = 503 })
server.next("Platform_getServerList", { body = "<html>Sign in to this network</html>" })
skipSplash()
waitFor(unreachable)
tap("onOk")
waitFor(unreachable)
tap("onCancel")
waitFor { containing = "list of realms could not be read" }
assert(not shows("enterGameCallBack"))
tap("onOk")
waitFor("enterGameCallBack")
equal(helpers.sent("Platform_getServerList"), 4)

helpers.typeName("Warden")
server.next("System_init", { body = { code = "9000" } })
tap("enterGameCallBack")
waitFor("Your login has expired. Please log in again.")
equal(screen(), "Login")

server.next("System_init", { drop = true })
tap("enterGameCallBack")
waitFor(unreachable)
equal(screen(), "Login")
tap("onOk")
waitUntil(function() return screen() ~= "Login" end)
