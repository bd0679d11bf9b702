-- Sweeping a won stage, its rest and the gems that end it, and buying power when none is left.
login()
navigate(NAV.Pve)
equal(text("m_ChapterName"), "The Drowned Barrows")
equal(text{"m_mapName", index = 2}, "5. Drake's Bowl")
equal(count("onRush"), 2) -- the newest stage has no stars to sweep for

tap{"onRush", near = "5. Drake's Bowl"}
waitFor("RushSettle")
assert(tonumber(text("m_pGold")) > 0 and tonumber(text("m_pExp")) > 0, "the sweep gave coins and experience")
require("pve").checkHeads()
assert(not shows("MapView"), "the stage list steps aside for the results")
tap("closeCallBack")
waitFor("AwardItemView")
tap{"Share", within = "AwardItemView"}
waitFor("ShareAward")
tap{"closeCallBack", within = "ShareAward"}
assert(not shows("AwardItemView"), "the share button closes the sweep's drops")
assert(shows("MapView"))

-- The party rests; ending the rest costs gems, after a question.
assert(shows("m_RushTime"), "the rest counts down")
tap{"onRush", near = "5. Drake's Bowl"}
waitFor{containing = "for 10 gems"}
tap{"OK", within = "DMessageBox"}
assert(lastRequest("Explore_clearRushCD"), "the rest was ended")
equal(server.control("player").user.point, 19990)
assert(not shows("m_RushTime"), "the rest is over")
tap{"onRush", near = "5. Drake's Bowl"}
waitFor("RushSettle")
tap("closeCallBack")
require("awards").take()

-- Two more sweeps spend the day's runs; the stage then offers them again for gems.
for _ = 1, 2 do
    tap{"onRush", near = "5. Drake's Bowl"}
    tap{"OK", within = "DMessageBox"}
    tap{"onRush", near = "5. Drake's Bowl"}
    waitFor("RushSettle")
    tap("closeCallBack")
    require("awards").take()
end
assert(shows{"m_NeedMoney", near = "5. Drake's Bowl"}, "no runs are left")
tap{"onExplore", near = "5. Drake's Bowl"}
equal(lastRequest("Explore_onceMore").mid, 305)
equal(text("m_mapName"), "5. Drake's Bowl")
tap("onTouchArrow")
equal(text{"m_haveTimes", near = "5. Drake's Bowl"}, "40")

-- Without power the stage offers power for gems, within the day's purchases.
server.control("player", {user = {pow = 0}})
request("User", "get")
tap{"onExplore", near = "5. Drake's Bowl"}
tap("onTouchExplore")
waitFor("m_pSubmitButton")
for _, button in ipairs(buttons()) do
    assert(button.name:find("in RecoverPower") or button.name:find("in DButton"), "the popup holds the whole screen, yet "
        .. button.name .. " can be tapped")
end
equal(text("m_pPower"), "20")
tap("addCallBack")
tap("addCallBack")
equal(text("m_pCount"), "3")
equal(text("m_pPower"), "60")
tap("subMinCallBack")
equal(text("m_pCount"), "1")
tap("submitCallBack")
equal(lastRequest("Mall_buyPow").num, 1)
assert(not shows("m_pSubmitButton"), "the popup closes once the power is bought")
equal(server.control("player").user.pow, 20)
tap("onTouchExplore")
wait(5)
equal(server.control("player").user.pow, 19)

-- The rest of the day's purchases at once; past them the popup asks for a higher VIP level and buys nothing.
server.control("player", {user = {pow = 0}})
request("User", "get")
tap("onTouchExplore")
tap("addMaxCallBack")
equal(text("m_pCount"), "6")
assert(not enabled("addCallBack"), "no more purchases are left today")
tap("submitCallBack")
equal(lastRequest("Mall_buyPow").num, 6)
server.control("player", {user = {pow = 0}})
request("User", "get")
tap("onTouchExplore")
equal(text("m_pTodayCurrent"), "7")
tap("submitCallBack")
equal(lastRequest("Mall_buyPow").num, 6)
assert(shows("LowBalance"), "the recharge prompt")
