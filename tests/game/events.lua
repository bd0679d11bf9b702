-- The game scene's answers to events that cross features: shortages, the end of a chapter, a forced logout.
local tutorial = require("tutorial")
login("Ash")
tutorial.finish()
navigate(NAV.Home)

local function closePopup(words, popup)
    popup = popup or "LowBalanceFirst"
    waitFor{containing = words}
    tap{"closeCallBack", within = popup}
    assert(not shows(popup))
end

-- A player who has never recharged is offered the first recharge for gems, coins and VIP levels alike.
post("not enough point")
closePopup("not have enough gems")
post("not enough coin")
closePopup("first purchase comes with a purse")
post("not enough vip level", "Reach VIP 3 first.")
closePopup("Reach VIP 3 first.")
post("not enough vip level")
closePopup("VIP level is too low")

-- Once the player has recharged, coins only bring a tip; gems still bring the shortage popup.
server.control("player", { user = { charged = true } })
request("User", "get")
post("not enough coin")
waitFor{containing = "The shop sells more"}
assert(not shows("LowBalance") and not shows("LowBalanceFirst"), "coins bring no popup")
post("not enough point")
closePopup("not have enough gems", "LowBalance")

-- The first chapter's end offers to bind the account and no movie; a later one, up to the third, the movie hint.
post("after_dialog", 1)
wait(0.5)
assert(not shows("WatchMovieTips"))
post("after_dialog", 2)
waitFor("WatchMovieTips")
back()
post("after_dialog", 4)
wait(0.5)
assert(not shows("WatchMovieTips"))

-- A forced logout that arrives twice asks once.
post("user not login", "Your login has expired.")
post("user not login", "Your login has expired.")
waitFor{containing = "Your login has expired."}
equal(select(2, tree():gsub("DMessageBox", "")), 1)
tap{"OK", within = "DMessageBox"}
equal(screen(), "Login")
