-- An account plug-in that does not load opens no way in by name.
local helpers = require("login")
skipSplash()
for _ = 1, 2 do
    waitFor { containing = "account service could not be started" }
    tap("onOk")
    assert(not shows("EditBox"))
    tap("enterGameCallBack")
end
equal(helpers.sent("Platform_login"), 0)
