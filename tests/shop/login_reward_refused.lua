-- A refused spin gives the day back and lets the popup close; an unanswered one too, by the back key.
-- sizes: 720x1280 768x1024

server.control("player", { account = "Warden", loginReward = { times = 3, claimed = 3 } })
login()
waitFor("LoginReward")
allowError("1008")
server.next("Activity_loginAward", { body = { code = "1008" } })
tap("m_thirdDayReward")
waitFor("onTouchBack")
wait(1)
shot("login-reward-refused")
assert(enabled("m_thirdDayReward"), "the day can be spun again")
equal(server.control("player").loginReward.claimed, 3)
back()
waitUntil(function() return not shows("LoginReward") end)
equal(screen(), "HomeView")
