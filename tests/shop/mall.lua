-- sizes: 720x1280 768x1024
-- The shop: a tab for items, gift packs and dresses; buying changes gems and counts; offers count down to their end.
local gear = require("gear")
login()
navigate(NAV.Mall)
waitFor("Stamina Draught")
shot("mall-items")
-- The first row shows whole below the tabs, its price clear of its button.
equal(bounds{"m_pName", near = "Stamina Draught"}.height, 34)
local price, button = bounds{"m_pPriceSingle", near = "Stamina Draught"}, bounds{"m_pBuyMenuItem", near = "Stamina Draught"}
assert(price.y > button.y + button.height, "the price stands above the button")
local gems = tonumber(text("points"))

local function purchases()
    local sent = 0
    for _, request in ipairs(requests()) do sent = sent + (request.name == "Mall_buy" and 1 or 0) end
    return sent
end

-- Scrolls the list up until the row shows whole.
local function scrollTo(name)
    for _ = 1, 10 do
        -- A button of another row is the nearest while the row's own is out of view.
        if shows(name) then
            local _, nameY = center(name)
            local button = bounds{"m_pBuyMenuItem", near = name}
            if button.y < nameY and button.height >= 56 then return end
        end
        drag(320, 300, 320, 480)
        wait(1) -- until the list comes to rest
    end
    error("no row " .. name)
end

-- An item: its gems go, and the bag holds one more, without an award popup.
equal(text{"m_pAmount", near = "Stamina Draught"}, "12")
tap{"m_pBuyMenuItem", near = "Stamina Draught"}
equal(lastRequest("Mall_buy").id, 1)
equal(lastRequest("Mall_buy").num, 1)
waitUntil(function() return text{"m_pAmount", near = "Stamina Draught"} == "13" end)
equal(tonumber(text("points")), gems - 20)
assert(not shows("AwardItemView") and not shows("AwardListView"), "an item needs no award popup")
waitFor("Bought: Stamina Draught.") -- but a tip tells of it
shot("mall-bought")

-- An offer shows its old price struck through and the time left; one at its owned limit cannot be bought.
equal(count("m_pOnSale"), 1) -- of the rows in view, only the flask is on sale
equal(text{"m_pPrice", near = "Stamina Flask"}, "60")
equal(text{"m_pPriceNow", near = "Stamina Flask"}, "55")
assert(text{"m_pTime", near = "Stamina Flask"}:find("^11:59:5%d$"), "until the end of the day")
equal(count("m_pIfTime"), 1)
assert(not enabled{"m_pBuyMenuItem", near = "Naming Scroll"}, "three naming scrolls are the most one may hold")

-- An item's icon opens its details, which the back key closes before it leaves the shop.
tap{"viewCallBack", near = "Stamina Flask"}
waitFor("ItemInfoView")
equal(text{"m_pName", within = "ItemInfoView"}, "Stamina Flask")
back()
assert(not shows("ItemInfoView") and screen() == "Mall", "the back key closes the details first")

-- The recharge button opens the recharge over the shop.
tap("m_pRecharge")
waitFor("RechargeView")
tap{"m_pCloseButton", within = "RechargeView"}
waitUntil(function() return not shows("Account") end)

-- The gift packs: each VIP level's bag, which needs that level.
gear.tab(2)
waitFor("VIP 1 Bag")
shot("mall-gifts")
scrollTo("VIP 7 Bag")
tap{"m_pBuyMenuItem", near = "VIP 7 Bag"}
waitFor("LowBalance")
equal(text("m_pTips"), "Your VIP level is too low for this.")
equal(purchases(), 1, "nothing is sent")
tap{"closeCallBack", within = "LowBalance"}

-- The dresses, with a filter for those of the player's heroes; an owned one cannot be bought again.
gear.tab(3)
waitFor("Beacon Regalia")
assert(shows("m_pDressNode"), "the dress tab has its filter")
shot("mall-dresses")
assert(not enabled{"m_pBuyMenuItem", near = "Beacon Regalia"}, "the dress is owned")
tap{"viewCallBack", near = "Ashen Wanderer"}
waitFor("DressInfo")
assert(shows{"Ashen Wanderer", within = "DressInfo"}, "the dress of the row")
shot("mall-dress-info")
back()
assert(not shows("DressInfo"))

-- A dress of the player's own hero is bought at once, comes with its award and is put on.
gems = tonumber(text("points"))
tap{"m_pBuyMenuItem", near = "Ashen Wanderer"}
equal(lastRequest("Mall_buy").id, 502)
waitFor("AwardItemView")
tap{"OK", within = "AwardItemView"}
equal(tonumber(text("points")), gems - 1200)
equal(text{"m_pAmount", near = "Ashen Wanderer"}, "1")
assert(not enabled{"m_pBuyMenuItem", near = "Ashen Wanderer"}, "a dress is bought once")
tap("m_pSelectButton2")
assert(shows("Beacon Regalia") and not shows("m_pNoDress"), "the player has every dress's hero")
tap("m_pSelectButton1")

-- The item tab shows what changed while the shop was away, and an ended offer shows no time left.
gear.tab(1)
request("Mall", "buy", { id = 1, num = 1 })
navigate(NAV.Home)
navigate(NAV.Mall)
waitFor("Stamina Draught")
equal(text{"m_pAmount", near = "Stamina Draught"}, "14")
server.advance(12 * 3600 + 30)
wait(2)
equal(text{"m_pTime", near = "Stamina Flask"}, "00:00:00")
assert(shows("Stamina Flask"), "an ended offer stays listed")
navigate(NAV.Home)
navigate(NAV.Mall)
waitFor("Stamina Flask")
equal(text{"m_pTime", near = "Stamina Flask"}, "00:00:00", "an offer that had ended before the shop opened")
-- The game's re-sync of the new day, within its first minute, brings that day's offer, which runs to its end.
wait(60)
waitFor("Stamina Flask")
assert(text{"m_pTime", near = "Stamina Flask"}:find("^23:5%d:%d%d$"), "the new day's offer")
back()
waitUntil(function() return screen() == "HomeView" end)

-- A player without the dress's hero is asked first, and sees no dress under the filter for his heroes.
local tutorial = require("tutorial")
post("logout Succeed")
login("Rookie")
tutorial.finish()
server.control("player", { user = { lv = 10, point = 3000 } })
request("User", "get")
tap("onConfirmBut") -- the level-up popup, and the hint of the new level
waitFor("StepPrompt")
tap{"closeCallBack", within = "StepPrompt"}
navigate(NAV.Mall)
waitFor("Stamina Draught")
gear.tab(3)
waitFor("Beacon Regalia")
local sent = purchases()
tap{"m_pBuyMenuItem", near = "Beacon Regalia"}
waitFor("DMessageBox")
tap{"Cancel", within = "DMessageBox"}
equal(purchases(), sent, "Cancel sends nothing")
tap{"m_pBuyMenuItem", near = "Beacon Regalia"}
tap{"OK", within = "DMessageBox"}
equal(lastRequest("Mall_buy").id, 501)
waitFor("AwardItemView")
tap{"OK", within = "AwardItemView"}
equal(text("points"), "2200")
tap("m_pSelectButton2")
waitFor("m_pNoDress")
shot("mall-no-dress")
