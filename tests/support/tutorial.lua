local tutorial = {}

-- The last step that leads a new player by the hand; the hints of later levels follow it.
tutorial.LAST_FORCED = 1060

-- Puts the player who logged in last past the steps that greet a new player, as if he had played them, and brings him
-- back in on the campaign screen. The new player's scenario plays them.
function tutorial.finish()
    local account = server.control("player", { rookie = { lastStep = tutorial.LAST_FORCED } }).account
    post("logout Succeed")
    login(account)
    waitUntil(function() return screen() == "HomeView" end)
    navigate(NAV.Pve)
end

return tutorial
