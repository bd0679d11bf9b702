-- A new player's stars: enhancing once with stones that came after the popup opened, the effect of one level, the
-- shortage prompt without stones, charts that arrive while divining, and the details of stars with fewer relatives.
local awards = require("awards")
local gear = require("gear")

login("Rookie")
require("tutorial").finish()
local state = server.control("player", {user = {lv = 60}, awards = {{31, 822, 1}, {31, 811, 1}, {31, 851, 1}}})
request("User", "get")
-- The new levels bring their own popups first.
wait(1)
while shows("UserLevelup") or shows("StepPrompt") do
    if shows("UserLevelup") then tap{"m_pCloseButton", within = "UserLevelup"} else tap{"Later", within = "StepPrompt"} end
    wait(0.5)
end
local faint
for id, star in pairs(state.stars) do
    if star.sid == 811 then faint = tonumber(id) end
end

-- Divination without charts shows 0, and follows the first charts that arrive.
navigate(54)
waitFor("StarsGetAndBagView")
waitFor("m_pItemNum")
equal(text("m_pItemNum"), "0")
server.next("Item_compose", {body = {code = "0000", data = {drops = {{type = 1, item = {itemId = 5008, num = 3}}}}}})
request("Item", "compose", {id = 5008})
awards.take()
equal(text("m_pItemNum"), "3")

-- No stones: the popup shows 0 and the shortage prompt sends nothing.
gear.tab(2)
waitFor("StarsBagViewCell")
tap{"m_pSelectButton", near = "Bright Shield"}
tap{"enhanceCallBack", within = "StarsBagView"}
waitFor("StarsEnhance")
wait(0.5) -- the popup settles
gear.within({"closeCallBack", within = "StarsEnhance"}, "StarsEnhance", 4) -- the close button keeps off the edge
equal(text("m_pItemCount"), "0")
tap{"m_pEnhanceButton", within = "StarsEnhance"}
wait(0.5)
equal(lastRequest("Star_lvUp"), nil)
while not shows("StarsEnhance") or shows("DMessageBox") do back() end

-- Stones from scattering a star arrive while the popup is open; one enhance then raises the level by one.
request("Star", "decompose", {ids = {faint}})
equal(text("m_pItemCount"), "20")
tap{"m_pEnhanceButton", within = "StarsEnhance"}
waitFor("StarEnhanceEffect")
shot("stones-enhanced")
wait(2)
equal(text("m_pEnhanceLevel"), "2")
equal(text("m_pItemCount"), "5")
back()
waitUntil(function() return not shows("StarsEnhance") end)
-- The scattering's award waited behind the popup.
equal(awards.take(), 1)

-- A faint star has two relatives: the details of a star with three, reused for it, show two.
tap{"viewCallBack", within = "StarsBagView"}
waitFor("StarsInfoView")
equal(count("StarIconInfoView"), 3)
tap{"m_pCloseButton", within = "StarsInfoView"}
tap{"m_pSelectButton", near = "Faint Archer"}
tap{"viewCallBack", within = "StarsBagView"}
waitFor("StarsInfoView")
equal(count("StarIconInfoView"), 2)
back()
back()
waitFor("HomeView")
