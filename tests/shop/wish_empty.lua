-- The wishing well with no sky lanterns: its buttons look shut, and a tap on one says what is missing and sends
-- nothing.
-- sizes: 720x1280 768x1024
server.control("player", { account = "Warden", bag = { ["6005"] = 0 }, wishes = { heroes = { 301, 302, 303 } } })
login()
navigate(25)
waitFor("m_pCell1")
wait(0.5)
equal(text("m_pLaternNum"), "0")
for _, button in ipairs({ "onWishClick", "onWishTenClick", "onWishHundredClick" }) do
    assert(not ready(button), button .. " looks ready with no lanterns")
    tap(button)
    waitFor{containing = "Sky Lantern", within = "DMessageBox"}
    if button == "onWishClick" then shot("wish-empty") end
    back()
    waitUntil(function() return not shows("DMessageBox") end)
    equal(lastRequest("Wish_wish"), nil)
    equal(screen(), "Wish")
end
