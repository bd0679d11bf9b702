-- sizes: 720x1280 768x1024
-- Too few gems lead to the first-recharge offer; a payment closed by the back key buys nothing; a payment whose credit
-- comes late is asked for until it shows, and the page then takes its ordinary form.
local tutorial = require("tutorial")
login("Rookie")
tutorial.finish()
navigate(NAV.Mall)
waitFor("Naming Scroll")
equal(text("points"), "100")

local function sent(name)
    local count = 0
    for _, request in ipairs(requests()) do count = count + (request.name == name and 1 or 0) end
    return count
end

-- Two hundred gems are more than the player has: nothing is sent, and the first recharge is offered.
tap{"m_pBuyMenuItem", near = "Naming Scroll"}
waitFor("LowBalanceFirst")
equal(text("m_pTips"), "You do not have enough gems.")
equal(text{"m_pTitle", within = "LowBalanceFirst"}, "Not Enough Gems") -- it names what is short
local offer = bounds{"Every gem you buy counts towards your VIP level.", within = "LowBalanceFirst"}
local recharge = bounds{"m_pRecharge", within = "LowBalanceFirst"}
assert(offer.y >= recharge.y + recharge.height + 20, "the offer keeps clear of the button")
equal(sent("Mall_buy"), 0)
shot("recharge-low-first")
tap{"m_pRecharge", within = "LowBalanceFirst"}
waitFor("RechargeFirstView")
assert(not shows("LowBalanceFirst"), "the offer gives way to the recharge")
equal(text("m_pVipLevelCurrent"), "1")
equal(text("m_pVipLevelNext"), "2")
equal(text("m_pCost"), "6")
shot("recharge-first")
local banner, row = bounds("Every gem you buy counts towards your VIP level."), bounds("$25")
assert(banner.width >= 540 and row.y + row.height < banner.y, "the offer is read whole, above the products")

-- The month card shows its gems at once and a day, the others their bonus.
assert(shows{"m_pMonthCard", near = "$25"} and shows{"m_pInfo", near = "$25"})
equal(text{"m_pYuanbaoTF", near = "$25"}, "250")
equal(text{"m_pEveryDayYuanbaoTf", near = "$25"}, "100")
equal(text{"m_pAdditionalTf", near = "$30"}, "10%")
equal(count("m_pAdditionalIco"), 4) -- the sixty gems have no bonus
for badge = 1, 4 do -- the bonuses of the 300, 980, 1980 and 6480 gems stay inside their cards' borders
    local mark, card = bounds{"m_pAdditionalIco", index = badge}, bounds{"RechargeItem", index = badge + 2}
    assert(mark.x >= card.x + 8 and mark.x + mark.width <= card.x + card.width - 8, "bonus " .. badge .. " sticks out")
end

-- The back key closes the payment under its busy layer: nothing is bought, and the page takes touches again.
tap("$6")
waitFor("Pay")
assert(shows("BusyLayer"), "the page waits for the payment")
back()
waitUntil(function() return not shows("Pay") end)
assert(not shows("BusyLayer"), "the wait ends with the payment")
equal(sent("Charge_getResult"), 0)
equal(text("points"), "100")
assert(shows("RechargeFirstView"), "the recharge stays open")

-- The payment is credited four seconds after it is made: the third answer brings the gems.
server.control("creditDelay", { seconds = 4 })
tap("$6")
equal(sent("Charge_getOrder"), 2)
equal(lastRequest("Charge_getOrder").amount, "6")
waitFor("Pay")
assert(shows{containing = "60 gems for $6"}, "the payment names the price as the button does")
tap("Pay")
waitUntil(function() return sent("Charge_getResult") == 3 end, 15)
waitFor("AwardItemView")
equal(text("points"), "160")
tap{"OK", within = "AwardItemView"}
waitFor("RechargeView")
assert(not shows("RechargeFirstView"), "after the first purchase the page is the ordinary one")
equal(text("m_pVipLevelCurrent"), "2") -- six dollars reach the second level
equal(text("m_pVipLevelNext"), "3")
shot("recharge-after")
wait(10)
equal(sent("Charge_getResult"), 3, "no more asking once the gems came")

-- Now the shortage offers the ordinary recharge.
back() -- the back key closes the popup
waitUntil(function() return not shows("Account") end)
tap{"m_pBuyMenuItem", near = "Naming Scroll"}
waitFor("LowBalance")
tap{"closeCallBack", within = "LowBalance"}

-- A credit later than the last asking is applied at the next login.
server.control("creditDelay", { seconds = 60 })
post("show recharge")
waitFor("RechargeView")
tap("$30")
waitFor("Pay")
tap("Pay")
local asked = sent("Charge_getResult")
wait(12)
equal(sent("Charge_getResult") - asked, 3, "three more askings after the first, which the payment sent")
equal(text("points"), "160")
back()
server.advance(60)
post("logout Succeed")
login("Rookie")
equal(text("points"), "490") -- 300 gems and their bonus of 10%
