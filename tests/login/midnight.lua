-- The server's new day, on a clock moved forward: the game checks its resources and logs in again, once a day.
local helpers = require("login")
login()
local function sent() return helpers.sent("Platform_getVersion"), helpers.sent("System_init"), helpers.sent("Platform_login") end
local versions, inits, logins = sent()

server.advance(12 * 3600 - 10) -- ten seconds before midnight
wait(5)
equal(helpers.sent("Platform_getVersion"), versions)
wait(70) -- midnight, plus at most a minute of spread
equal(select(1, sent()), versions + 1)
equal(select(2, sent()), inits + 1)
equal(select(3, sent()), logins + 1)
wait(300)
equal(helpers.sent("System_init"), inits + 1)
equal(screen(), "HomeView")

-- The next midnight passes while the game is in the background.
background()
server.advance(24 * 3600)
foreground()
wait(70)
equal(helpers.sent("System_init"), inits + 2)
wait(300)
equal(helpers.sent("System_init"), inits + 2)
equal(screen(), "HomeView")
