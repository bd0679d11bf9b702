-- The soul exchange: opened from the summons' panel, the heroes on offer with their prices in soul points; an exchange
-- spends the points and brings the souls, one the points do not pay for looks shut and is refused, and the back arrow
-- and the back key lead back to the summons.
-- sizes: 720x1280 768x1024
local awards = require("awards")

server.control("player", { account = "Warden" })
login()
server.control("player", { soulExchange = { point = 150 } })
request("Activity", "get")
tap("m_pNodeRight0")
waitFor("m_pBtnEnter")
equal(text("m_pBMFPoint"), "150")
-- The featured heroes' names read at the panel's size, above the bottom bar and under nothing.
local bar = bounds{ "MenuItemImage", within = "Navigation" }
for _, hero in ipairs{ "Eldrin Starweaver", "Vesper Nightshade" } do
    local name = bounds(hero)
    assert(name.height >= 24, hero .. " is set too small")
    assert(name.y >= bar.y + bar.height + 8, hero .. " sits on the bottom bar")
    equal(#over(hero), 0)
end
wait(0.5)
shot("summon-featured")
tap("m_pBtnEnter")
waitFor("Eldrin Starweaver")
equal(screen(), "Activity")
equal(text("m_pPoints"), "150")
assert(not shows("Lantern Night"), "the exchange, not the festivals")
wait(0.5)
shot("soul-exchange")
require("gear").rowsFit(4, "onExchange", "m_pName", "m_pPrice")

-- An exchange spends the points and brings the souls, with their award popup.
local souls = server.control("player").souls["403"] or 0
tap{"onExchange", near = "Eldrin Starweaver"}
equal(lastRequest("Activity_exchange").id, 1)
wait(0.5)
shot("soul-exchange-award")
equal(awards.take(), 1)
waitUntil(function() return text("m_pPoints") == "50" end)
equal(server.control("player").soulExchange.point, 50)
equal(server.control("player").souls["403"], souls + 5)

-- Too few points: the exchanges that the 50 left do not pay for look shut, and a tap is refused with its tip, nothing
-- spent.
for hero, price in pairs{ ["Eldrin Starweaver"] = 100, ["Vesper Nightshade"] = 80, ["Grum Boulderfist"] = 60,
                          ["Fenn Quickpaw"] = 30 } do
    equal(ready{"m_pExchange", near = hero}, price <= 50, hero)
end
wait(0.5)
shot("soul-exchange-short")
tap{"onExchange", near = "Vesper Nightshade"}
waitFor{containing = "too few soul points"}
equal(text("m_pPoints"), "50")
equal(server.control("player").soulExchange.point, 50)

-- The hero's details open inside the screen; the back key closes them, then leaves.
tap{"onHero", near = "Eldrin Starweaver"}
waitFor("WarriorInfoView")
back()
waitUntil(function() return not shows("WarriorInfoView") end)
equal(screen(), "Activity")
back()
waitUntil(function() return screen() == "Lottery" end)

-- Points earned elsewhere show when the exchange opens again.
request("Card", "draw", { type = 2, cost = 1 })
awards.take()
waitFor("m_pBtnEnter")
tap("m_pBtnEnter")
waitFor("Eldrin Starweaver")
equal(text("m_pPoints"), "55")
tap("onBack")
waitUntil(function() return screen() == "Lottery" end)

-- Opened from home, the screen shows the festivals as before.
navigate(NAV.Activity)
waitFor("Lantern Night")
