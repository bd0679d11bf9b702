-- Another run on the same folder: one tap brings the same player back.
skipSplash()
waitFor("Ash")
require("login").enterGame()
equal(request("User", "get").data.user.coin, 4321)
