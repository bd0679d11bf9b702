-- A server list that names no server by a usable id, and version replies whose version cannot be read, each stop the
-- way in with a retry that asks again; none of them is taken for a new app.
local helpers = require("login")

server.next("Platform_getServerList", { body = { { id = "one", name = "Hearth", s = 0 } } })
server.next("Platform_getVersion", { body = { version = "", res = "1", folder = "resources" } })
server.next("Platform_getVersion", { body = { version = "<b>1.0</b>", res = "1", folder = "resources" } })
skipSplash()
waitFor { containing = "list of realms could not be read" }
if SHOTS then shot(SHOTS .. "/unreadable-server-list.png") end
tap("onOk")

for reply = 1, 2 do
    waitFor { containing = "cannot be read" }
    waitFor("m_pRetry")
    if SHOTS then shot(SHOTS .. "/update-unreadable-version" .. reply .. ".png") end
    assert(not shows("m_pUpdate") and not shows { containing = "new version of the game" })
    tap("m_pRetry")
end
waitFor("enterGameCallBack")
equal(helpers.sent("Platform_getServerList"), 2)
equal(helpers.sent("Platform_getVersion"), 3)
helpers.typeName("Warden")
helpers.enterGame()
equal(screen(), "HomeView")
