-- The wonders: each traveller's next step of tribute, a step given with its award popup, a traveller's and an item's
-- details inside the screen, the back key mid-way; a step given elsewhere shows on the next visit, and again after a
-- logout.
-- sizes: 720x1280 768x1024
local awards = require("awards")
local inside = require("inside")

local function openWonders()
    tap("menu1")
    tap("nav5")
    waitFor("m_pWords")
    equal(screen(), "Wonder")
end

server.control("player", { account = "Warden", awards = { { 1, 5001, 100 }, { 1, 5002, 40 } } })
login()
openWonders()
wait(0.5)
shot("wonders")
equal(text("m_pHonour"), "Honour 0")
for index = 1, 2 do
    local row, button, words = bounds{"m_pRow", index = index}, bounds{"onGive", index = index}, bounds{"m_pWords", index = index}
    assert(button.x >= row.x and button.x + button.width <= row.x + row.width, "the give button fits its row")
    assert(words.x + words.width <= bounds{"m_pItem", index = index}.x, "the words stop short of the item")
end

-- A step given: the items go, the honour and the traveller's words follow, and the coins' popup shows.
local before = server.control("player").bag["5001"]
tap{"onGive", index = 1}
equal(lastRequest("Wonder_tribute").step, 1)
wait(0.5)
shot("wonders-award")
equal(awards.take(), 1)
waitFor{"Thank you. Every little helps.", index = 1}
equal(text("m_pHonour"), "Honour 10")
equal(server.control("player").bag["5001"], before - 5)
assert(shows("Step 2 of 3"))

-- The traveller's and the item's details open inside the screen; the back key closes them before it leaves.
inside.close({"onTraveller", index = 2}, "WarriorInfoView", "Wonder", "wonders-traveller")
inside.leave({"onItem", index = 1}, "ItemInfoView")

-- Given elsewhere, the second traveller's step shows on the next visit.
request("Wonder", "tribute", { id = 2, step = 1 })
awards.take()
openWonders()
waitUntil(function() return text("m_pHonour") == "Honour 20" end)
back()
waitUntil(function() return screen() == "HomeView" end)

-- Once more after a logout.
post("logout Succeed")
login()
openWonders()
equal(text("m_pHonour"), "Honour 20")
tap{"onGive", index = 1}
equal(awards.take(), 1)
waitUntil(function() return text("m_pHonour") == "Honour 55" end)

-- Too few of the item asked: the give button looks shut, and its tap says why and gives nothing.
server.control("player", { bag = { ["5001"] = 2 } })
post("logout Succeed")
login()
openWonders()
waitUntil(function() return text("m_pHonour") == "Honour 55" end)
assert(not ready{"onGive", index = 1}, "2 training pills held, more asked")
assert(ready{"onGive", index = 2}, "the skill scrolls are there")
tap{"onGive", index = 1}
waitFor("You do not have enough of that item.")
shot("wonders-short")
equal(server.control("player").bag["5001"], 2)
equal(text("m_pHonour"), "Honour 55")
