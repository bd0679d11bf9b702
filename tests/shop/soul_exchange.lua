-- The soul exchange: opened from the summons' panel, the heroes on offer with their prices in soul points; an exchange
-- spends the points and brings the souls, one the points do not pay for is refused, and the back key leads home.
-- sizes: 720x1280 768x1024
local awards = require("awards")

server.control("player", { account = "Warden" })
login()
server.control("player", { soulExchange = { point = 150 } })
request("Activity", "get")
tap("m_pNodeRight0")
waitFor("m_pBtnEnter")
equal(text("m_pBMFPoint"), "150")
tap("m_pBtnEnter")
waitFor("Eldrin Starweaver")
equal(screen(), "Activity")
equal(text("m_pPoints"), "150")
assert(not shows("Lantern Night"), "the exchange, not the festivals")
wait(0.5)
shot("soul-exchange")
for index = 1, 4 do
    local row, button, name = bounds{"m_pRow", index = index}, bounds{"onExchange", index = index}, bounds{"m_pName", index = index}
    assert(button.x >= row.x and button.x + button.width <= row.x + row.width, "the exchange button fits its row")
    assert(name.x + name.width <= bounds{"m_pPrice", index = index}.x, "the name stops short of the price")
end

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

-- Too few points: refused with its tip, and nothing is spent.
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
waitUntil(function() return screen() == "HomeView" end)

-- Points earned elsewhere show when the exchange opens again.
request("Card", "draw", { type = 2, cost = 1 })
awards.take()
tap("m_pNodeRight0")
waitFor("m_pBtnEnter")
tap("m_pBtnEnter")
waitFor("Eldrin Starweaver")
equal(text("m_pPoints"), "55")
back()
waitUntil(function() return screen() == "HomeView" end)

-- Opened from home, the screen shows the festivals as before.
navigate(NAV.Activity)
waitFor("Lantern Night")
