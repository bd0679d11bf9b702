-- Being logged out by the server in the middle of a battle.
local battle = require("battle")
login()
battle.start({ monsters = battle.strong, seed = 3 })
waitFor("skipBattle")
wait(2)

server.control("expire")
request("User", "get")
tap{"Cancel", within = "DMessageBox"}
equal(screen(), "Login")

-- The next login finds no battle left over, and a new one plays to its end.
login()
assert(not shows("skipBattle"), "no battle outlives its login")
battle.start({ monsters = { { id = 701, level = 1 } }, seed = 3 })
waitFor("Win", 30)
tap(320, 480)
waitFor("HomeView")
