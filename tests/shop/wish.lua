-- The wishing well: the ring of wished heroes and grades; one wish's light running round to the hero won, ten and a
-- hundred wishes at once, a hundred that fails part-way and settles what it won, leaving while the light runs with the
-- souls counted once, and a wished hero swapped.
-- sizes: 720x1280 768x1024
local awards = require("awards")
local heroes = require("heroes")

-- Kael, Seris and Thorne are wished; VIP 6 opens three places of five.
server.control("player", { account = "Warden", wishes = { heroes = { 301, 302, 303 } } })
login()
tap("m_pNodeRight0")
waitFor("nav25")
tap("nav25")
waitFor("m_pCell1")
wait(0.5)
shot("wish")
equal(screen(), "Wish")
equal(text("m_pLaternNum"), "200")
equal(text("m_pLightCost"), "1")
equal(count("m_pLock"), 2)
equal(text{"m_pVipLevel", within = "m_pCell3"}, "7")
equal(text{"m_pSoulNum", within = "m_pCell7"}, "75/60")
-- A grade's place shows a soul, and a tap says what it brings.
tap{"onGradeClick", within = "m_pCell2"}
waitFor{containing = "brings the soul of a"}
waitUntil(function() return not shows{containing = "brings the soul of a"} end)
-- The ring stands clear of the buttons and of the title.
local lowest, button = bounds("m_pCell6"), bounds("m_pWishTenButton")
assert(button.y + button.height < lowest.y, "the buttons lie below the ring")
local hint = bounds{"Each wish brings a hero's soul; wished heroes come more often."}
assert(hint.x >= 0 and hint.y + hint.height < lowest.y, "the hint is whole, below the ring")

local function lit()
    for cell = 1, 10 do
        if shows{"m_pLight", within = "m_pCell" .. cell} then return cell end
    end
end

-- One wish: the light runs round, the buttons and the back key wait, and it stops on the cell of the hero won.
server.next("Wish_wish", { body = { code = "0000", data = { wishRes = { 302 } } } })
tap("onWishClick")
equal(lastRequest("Wish_wish").isTen, 0)
equal(#lastRequest("Wish_wish").wishes, 3)
assert(not enabled("onWishClick"), "the buttons wait for the light")
wait(0.3)
shot("wish-light")
equal(text{"m_pSoulNum", within = "m_pCell5"}, "18/50") -- Seris's soul counts once the light stops
back()
equal(screen(), "Wish")
waitFor("AwardItemView")
equal(lit(), 5) -- Seris's place
equal(text("m_pLaternNum"), "199")
equal(text{"m_pSoulNum", within = "m_pCell5"}, "19/50")
awards.take()
assert(enabled("onWishClick"), "the buttons are back")

-- An unwished hero of grade 2 stops the light on a blue cell.
server.next("Wish_wish", { body = { code = "0000", data = { wishRes = { 205 } } } })
tap("onWishClick")
waitFor("AwardItemView")
assert(lit() == 4 or lit() == 10, "a blue cell")
awards.take()

-- A hero that no cell stands for, of grade 3 and not wished, stops the light after one lap with its award.
server.next("Wish_wish", { body = { code = "0000", data = { wishRes = { 304 } } } })
tap("onWishClick")
waitFor("AwardItemView")
waitFor{"Isolde Rime", within = "AwardItemView"}
awards.take()
assert(enabled("onWishClick"), "the well takes wishes again")

-- Ten wishes open their awards at once, from the server's own draw.
tap("onWishTenClick")
waitFor("AwardListView")
equal(lastRequest("Wish_wish").isTen, 1)
equal(text("m_pLaternNum"), "187")
wait(0.5)
shot("wish-ten")
awards.take()

-- A hundred: ten batches of ten, paid and shown together.
local before = #requests()
tap("onWishHundredClick")
waitFor("AwardListView")
local batches = 0
for i = before + 1, #requests() do batches = batches + (requests()[i].name == "Wish_wish" and 1 or 0) end
equal(batches, 10)
equal(text("m_pLaternNum"), "87")
awards.take()

-- A hundred whose second batch is refused settles the first.
server.next("Wish_wish", { body = { code = "0000", data = { wishRes = { 101, 101, 101, 101, 101, 101, 101, 101, 101, 101 } } } })
server.next("Wish_wish", { body = { code = "1005" } })
tap("onWishHundredClick")
waitFor("AwardItemView")
equal(text("m_pItemNum"), "x10")
equal(text("m_pLaternNum"), "77")
awards.take()
assert(enabled("onWishHundredClick"), "the well takes wishes again")

-- Leaving while the light runs: the soul won is counted once, and the well is idle on return.
local function held(cell) return tonumber(text{"m_pSoulNum", within = cell}:match("^(%d+)/")) end
local kael = held("m_pCell7")
server.next("Wish_wish", { body = { code = "0000", data = { wishRes = { 301 } } } })
tap("onWishClick")
wait(0.3)
tap("nav17")
waitUntil(function() return screen() == "Lottery" end)
tap("nav25")
waitFor("m_pCell1")
equal(held("m_pCell7"), kael + 1)
equal(text("m_pLaternNum"), "76")
wait(5)
assert(not shows("AwardItemView") and enabled("onWishClick"), "nothing is left running")

-- A wished hero swapped: the picker offers only heroes not wished yet; the server hears of it on leaving.
tap{"m_pButton", within = "m_pCell7"}
waitFor("WarriorSelectPopup")
assert(not shows{"Seris Moonveil", within = "WarriorSelectPopup"}, "a wished hero is not offered")
shot("wish-picker")
assert(not ready("m_pConfirmButton"), "no hero ticked yet")
assert(heroes.checkPickerMarks() > 0, "the line-up marks stand clear of the check boxes")
tap{"m_pSelect", near = "Aurelia the Phoenix", within = "WarriorSelectPopup"}
tap("m_pConfirmButton")
waitUntil(function() return not shows("WarriorSelectPopup") end)
equal(text{"m_pSoulNum", within = "m_pCell7"}, "64/50")
-- The back key closes the picker first, then the screen.
tap{"m_pButton", within = "m_pCell5"}
waitFor("WarriorSelectPopup")
back()
waitUntil(function() return not shows("WarriorSelectPopup") end)
equal(screen(), "Wish")
back()
waitUntil(function() return screen() == "HomeView" end)
equal(lastRequest("Wish_changeWarrior").wishes[1], 401)
equal(server.control("player").wishes.heroes[1], 401)

-- Lanterns spent elsewhere show when the well opens again.
request("Wish", "wish", { wishes = { 401, 302, 303 }, isTen = 1 })
navigate(25)
waitFor("m_pCell1")
equal(text("m_pLaternNum"), "66")

-- A hero that the tables do not know yet, or none at all, is left out of the award, and the well goes on.
for _, reply in ipairs({ '{"code":"0000","data":{"wishRes":[999]}}', '{"code":"0000","data":{"wishRes":[null]}}' }) do
    server.next("Wish_wish", { body = reply })
    tap("onWishClick")
    waitUntil(function() return enabled("onWishClick") end)
    equal(screen(), "Wish")
    assert(not shows("AwardItemView"), "nothing to show")
end

-- The bag says what the lanterns are for: the well spends them, and the cup takes them as stakes.
navigate(NAV.Inventory)
require("gear").find("SelectItemViewCell", "Sky Lantern")
local lantern = text{"m_pDesc", near = "Sky Lantern"}
assert(lantern:find("Wishing Well", 1, true) and lantern:find("cup", 1, true),
       "the lantern names where it is spent: " .. lantern)
