-- The login gifts at home: day 2 spun and claimed, its coins held back until the reel stops; the popup then closes.
-- sizes: 720x1280 768x1024

server.control("player", { account = "Warden", loginReward = { times = 2, claimed = 1 } })
login()
waitFor("LoginReward")
wait(0.5)
shot("login-reward")
assert(enabled("m_secondDayReward") and not enabled("m_thirdDayReward"), "only day 2 waits")
-- Day 1, claimed before, says so in place of its button; day 3, still to come, keeps its button.
assert(not shows("m_firstDayReward") and count("Claimed") == 1, "day 1 shows that it was claimed")
assert(not shows("onTouchBack"), "it cannot be closed while a day waits")
back()
assert(shows("LoginReward"), "nor by the back key")

local coins = server.control("player").user.coin
local shown = text("coins")
tap("m_secondDayReward")
tap(center("m_secondDayReward"))
local login = require("login")
equal(login.sent("Activity_loginAward"), 1) -- a second tap sends nothing more
equal(lastRequest("Activity_loginAward").id, 2)
wait(1)
local won = server.control("player").user.coin - coins
assert(won > 0, "the day's coins are won")
equal(text("coins"), shown) -- held back while the reel spins
shot("login-reward-spin")
waitFor("onTouchBack", 6)
assert(shows(tostring(won)), "the reel stops on the coins won")
assert(text("coins") ~= shown, "the header shows them once it stops")
shot("login-reward-done")
equal(count("Claimed"), 2)
equal(stats().awardsWaiting, 0) -- the reel showed the award: none is kept for another screen
tap("onTouchBack")
waitUntil(function() return not shows("LoginReward") end)
equal(screen(), "HomeView")
