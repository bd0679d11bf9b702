-- Summons: free and priced draws with their countdowns, a free draw's reveal skipped to its card, the souls' points
-- rising on the exchange panel, a ten-draw asked once and its heroes best first, and the card closed by the back key.
-- sizes: 720x1280 768x1024
local awards = require("awards")

server.control("player", { account = "Warden" })
login()
tap("m_pNodeRight0")
waitFor("m_pCard1")
wait(0.5)
shot("lottery")
equal(screen(), "Lottery")
assert(shows{"Free", within = "m_pCard1"} and shows{"Free", within = "m_pCard3"}, "the cooled-down draws are free")
equal(text{"m_pTimes", within = "m_pCard1"}, "5")
equal(text{"m_pPrice", within = "m_pCard4"}, "2680")
assert(not shows("m_pCD") or not shows{"m_pCDNode", within = "m_pCard4"}, "the ten-draw has no countdown")
assert(shows{"m_pTimes", within = "m_pCard1"} and not shows{"m_pCD", within = "m_pCard1"},
       "a free draw counts its draws left with no clock at nought")
assert(shows("m_pFirstNBCard"), "the ten-draw has never been paid for")
equal(text("m_pBMFPoint"), "0")
equal(text("m_pBMFSoul3"), "110")
-- The cards stand clear of each other, of the title and of the exchange panel.
local first, third, panel = bounds("m_pCard1"), bounds("m_pCard3"), bounds("m_pBtnEnter")
assert(third.y + third.height < first.y, "the rows of cards do not overlap")
local exchange = bounds{"Each summon earns soul points"}
assert(exchange.y + exchange.height < third.y, "the exchange panel lies below the cards")
assert(panel.width >= 99 and panel.height >= 51, "the exchange button is whole")

-- A free draw: its reveal, skipped by a tap, then its card.
local gems = tonumber(text("points"))
tap{"menuCallBack", within = "m_pCard1"}
waitFor("LotteryEffect")
equal(lastRequest("Card_draw").cost, 0)
wait(0.4)
shot("lottery-reveal")
assert(not shows("m_pCloseButton"), "the card waits for the reveal")
tap(320, 700)
waitFor("m_pCloseButton")
wait(0.3)
shot("lottery-card")
local name = text("m_pName")
assert(name ~= "", "the card names the hero")
-- This draw gives souls: their count stands apart from the name, behind the soul mark.
local named, count = bounds("m_pName"), bounds("m_pSoulMark")
assert(shows("m_pNum") and count.x > named.x + named.width + 8, "the souls' count is no part of the name")
local card, buttons = bounds("m_pName"), bounds("m_pCloseButton")
assert(buttons.y + buttons.height < card.y, "the buttons sit below the name")
tap("m_pCloseButton")
waitUntil(function() return not shows("LotteryEffect") end)
equal(tonumber(text("points")), gems)
equal(text{"m_pTimes", within = "m_pCard1"}, "4")
assert(shows{"m_pFee", within = "m_pCard1"}, "the next bronze draw waits for its cool-down")
local function countdown()
    local minutes, seconds = text{"m_pCD", within = "m_pCard1"}:match("^00:(%d%d):(%d%d)$")
    return tonumber(minutes) * 60 + tonumber(seconds)
end
assert(shows{"m_pCD", within = "m_pCard1"}, "the clock shows while the next free draw waits")
local left = countdown()
assert(left > 590 and left <= 600, "ten minutes to the next free draw")
wait(2)
equal(countdown(), left - 2)
waitUntil(function() return text("m_pBMFPoint") == "1" end)

-- Once the cool-down has run, the draw is free again without a word from the server.
server.advance(600)
waitUntil(function() return shows{"m_pFree", within = "m_pCard1"} end)

-- The ten-draw asks first; cancelled, it asks no more on this visit.
tap{"menuCallBack", within = "m_pCard4"}
waitFor("DMessageBox")
assert(shows{containing = "2680 gems"}, "the question names the price")
shot("lottery-confirm")
tap{"Cancel", within = "DMessageBox"}
equal(lastRequest("Card_draw").type, 1)
tap{"menuCallBack", within = "m_pCard4"}
waitFor("AwardListView")
equal(lastRequest("Card_draw").type, 4)
equal(lastRequest("Card_draw").cost, 1)
wait(0.5)
shot("lottery-ten")
equal(tonumber(text("points")), gems - 2680)
awards.take()
assert(not shows("m_pFirstNBCard"), "the ten-draw is paid for now")
waitUntil(function() return text("m_pBMFPoint") == "111" end)

-- A single draw's card closed by the back key leaves nothing behind; the back key then leaves the screen.
tap{"menuCallBack", within = "m_pCard2"}
waitFor("LotteryEffect")
back()
waitUntil(function() return not shows("LotteryEffect") end)
equal(screen(), "Lottery")
-- Every free draw counts, a type's only one of the day too: its clock then runs to the next.
equal(text{"m_pTimes", within = "m_pCard2"}, "0")
assert(shows{"m_pCD", within = "m_pCard2"}, "the silver draw counts down to its next free one")
back()
waitUntil(function() return screen() == "HomeView" end)

-- Drawn elsewhere, the screen shows the record as it is now.
request("Card", "draw", { type = 2, cost = 1 })
equal(request("Card", "draw", { type = 3, cost = 0 }).data.card.times, 0)
tap("m_pNodeRight0")
waitFor("m_pCard1")
assert(shows{"m_pFee", within = "m_pCard2"}, "the silver draw was spent elsewhere")
equal(text{"m_pTimes", within = "m_pCard3"}, "0")
assert(shows{"m_pFee", within = "m_pCard3"}, "the gold draw of the day was taken elsewhere")
equal(text("m_pBMFPoint"), "131")

-- The exchange panel opens the exchange itself.
tap("m_pBtnEnter")
waitUntil(function() return screen() ~= "Lottery" end)
