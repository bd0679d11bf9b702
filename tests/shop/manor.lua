-- The manor: its ripe and growing fields, a harvest with its award popup, the steward's details inside the screen,
-- the back key mid-way; a field harvested elsewhere shows growing on the next visit, and again after a logout. A
-- player below its level is turned away.
-- sizes: 720x1280 768x1024
local awards = require("awards")
local inside = require("inside")

local function openManor()
    tap("menu7")
    tap("nav51")
    waitFor("m_pField1Time")
    equal(screen(), "Manor")
end

login()
openManor()
wait(0.5)
shot("manor")
for index = 1, 3 do
    local row, button, time = bounds("m_pField" .. index .. "Row"), bounds("onHarvest" .. index), bounds("m_pField" .. index .. "Time")
    assert(button.x >= row.x and button.x + button.width <= row.x + row.width, "the harvest button fits its row")
    assert(time.x + time.width <= button.x, "the time stops short of the button")
end

-- A harvest: the coins' popup, and the field grows again.
local coins = server.control("player").user.coin
tap("onHarvest1")
equal(lastRequest("Manor_harvest").id, 1)
wait(0.5)
shot("manor-award")
equal(awards.take(), 1)
waitFor{"Ripe in 4h 00m", near = "Barley field"}
equal(server.control("player").user.coin, coins + 8000)
assert(not shows("onHarvest1"))
-- The screen follows the clock: an hour on the time reads an hour less, and once ripe the field offers its harvest.
server.advance(3600)
waitFor{"Ripe in 3h 00m", near = "Barley field"}
server.advance(3 * 3600)
waitFor("onHarvest1")
tap("onHarvest1")
equal(awards.take(), 1)
waitFor{"Ripe in 4h 00m", near = "Barley field"}

-- The steward's details open inside the screen; the back key closes them before it leaves.
inside.close("onSteward", "WarriorInfoView", "Manor", "manor-steward")
inside.leave("onSteward", "WarriorInfoView")

-- Harvested elsewhere, the orchard grows on the next visit; four hours on, the barley is ripe again.
request("Manor", "harvest", { id = 2 })
awards.take()
server.advance(4 * 3600)
openManor()
waitFor{"Ripe in 4h 00m", near = "Orchard"}
assert(shows("onHarvest1"), "the barley ripened")
back()
waitUntil(function() return screen() == "HomeView" end)

-- Once more after a logout.
post("logout Succeed")
login()
openManor()
tap("onHarvest1")
equal(awards.take(), 1)
waitFor{"Ripe in 4h 00m", near = "Barley field"}
back()
waitUntil(function() return screen() == "HomeView" end)

-- Below level 20 the manor stays shut.
post("logout Succeed")
login("Reeve")
navigate(NAV.Manor)
waitFor{containing = "The manor's gates are closed for now."}
equal(screen(), "HomeView")
