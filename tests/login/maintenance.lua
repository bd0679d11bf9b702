local helpers = require("login")
local notice = { containing = "The beacons are being tended" }

server.control("maintenance", { on = true })
skipSplash()
waitFor(notice)
-- The page lies in its frame, in the middle of the notice.
local frameX, frameY = center("m_pContainer")
local pageX, pageY = center(notice)
assert(math.abs(pageX - frameX) < 252 and math.abs(pageY - frameY) < 167, "the page lies outside its frame")
assert(math.abs(frameX - center("m_pCloseButton")) < 1, "the frame lies off the middle")
post("system maintain")
equal(count("SystemMaintain"), 1)
tap(center("enterGameCallBack"))
assert(not shows("Please type a name first."), "the page covers what lies behind it")
tap("m_pCloseButton")
assert(not shows(notice) and not shows("SystemMaintain"))

-- A refused login brings a fresh page.
helpers.typeName("Warden")
tap("enterGameCallBack")
waitFor(notice)
equal(helpers.sent("Platform_maint"), 2)
equal(helpers.sent("System_init"), 0)
tap("m_pCloseButton")

server.control("maintenance", { on = false })
helpers.enterGame()

-- A server that closes during play sends the player back to the notice.
server.control("maintenance", { on = true })
request("User", "get")
waitFor { containing = "under maintenance" }
tap("onOk")
waitFor(notice)
equal(screen(), "Login")
