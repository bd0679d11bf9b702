login("Ash")
server.control("player", { user = { coin = 4321 } })
