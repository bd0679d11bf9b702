-- sizes: 720x1280 768x1024
-- Sky lanterns keep one name: the wishing well's way to the shop finds them under the bag's name, the purchase says
-- it, and the bag shows the same.
server.control("player", { account = "Warden", bag = { ["6005"] = 0 }, wishes = { heroes = { 301, 302, 303 } } })
login()
navigate(25)
waitFor("m_pCell1")
wait(0.5)
tap("onWishClick")
waitFor{ containing = "Sky Lantern", within = "DMessageBox" }
tap{ "OK", within = "DMessageBox" }
waitFor{ "m_pBuyMenuItem", near = "Sky Lantern" }
wait(0.5)
assert(not shows("Sky Lanterns"), "the shop names the lanterns apart from the bag")
equal(text{ "m_pName", near = "Sky Lantern" }, "Sky Lantern")
shot("lantern-shop")
tap{ "m_pBuyMenuItem", near = "Sky Lantern" }
waitFor{ containing = "Bought: Sky Lantern." }
equal(lastRequest("Mall_buy").id, 16)

navigate(NAV.Inventory)
waitFor("Recruit's Pack")
for _ = 1, 12 do
    if shows("Sky Lantern") then break end
    drag(320, 300, 320, 650)
    wait(0.5)
end
assert(shows("Sky Lantern"), "the bag names the lanterns apart from the shop")
assert(not shows("Sky Lanterns"))
wait(1) -- the list comes to rest
shot("lantern-bag")
