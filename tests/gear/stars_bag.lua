-- The star bag: cards that expand, a star's details with its related stars, enhancing automatically with the enhance
-- effect, and scattering the blue stars with their awards.
local awards = require("awards")
local gear = require("gear")

login()
navigate(54)
waitFor("StarsGetAndBagView")
gear.tab(2)
waitFor("StarsBagViewCell")
gear.aboveNavigation("ListView<StarsBagViewCell, DTableView>")
shot("bag")

-- The first cards are the inlaid stars: they cannot be scattered.
tap{"m_pSelectButton", within = "StarsBagView"}
waitFor("enhanceCallBack")
equal(enabled{"sellCallBack", within = "StarsBagView"}, false)
shot("bag-expanded")
tap{"m_pSelectButton", within = "StarsBagView"}
wait(0.5)
equal(shows("sellCallBack"), false)

-- The details of a star in the bag: the bag's actions, and the three related stars at its level.
tap{"m_pSelectButton", within = "StarsBagView"}
gear.find("StarsBagViewCell", "Blazing Bear")
tap{"m_pSelectButton", near = "Blazing Bear"}
tap{"viewCallBack", within = "StarsBagView"}
waitFor("StarsInfoView")
equal(shows("m_pDecomposition"), true)
equal(shows("m_pEhanceAndChange"), false)
equal(enabled("m_pDecompositionButton"), true)
equal(count("StarIconInfoView"), 3)
wait(0.5) -- the popup settles
shot("bag-details")

-- The details' enhance popup stays with the screen; closed, it plays nothing for an enhance made elsewhere.
tap{"m_pEnhanceButton1", within = "StarsInfoView"}
waitFor("StarsEnhance")
back()
waitUntil(function() return not shows("StarsEnhance") end)

-- Enhancing automatically from the card: as many levels as the stones pay for, shown once over the effect.
tap{"enhanceCallBack", within = "StarsBagView"}
waitFor("StarsEnhance")
local level = tonumber(text("m_pEnhanceLevel"))
local stones = tonumber(text("m_pItemCount"))
tap("m_pAutoButton")
waitFor("StarEnhanceEffect")
shot("bag-enhanced")
wait(1.5)
equal(shows("StarEnhanceEffect"), false)
local gained = tonumber(text("m_pEnhanceLevel")) - level
equal(gained > 1, true)
equal(tonumber(text("m_pItemCount")) < stones, true)
equal(lastRequest("Star_autoLvUp").id ~= nil, true)
back()
waitUntil(function() return not shows("StarsEnhance") end)

-- Scattering the blue stars: all of them at once, with their stones as the award; then none are left.
tap("m_pResolveButton")
waitFor("StarMultiSelectView")
equal(enabled("m_pBtn2"), false)
local blues = count{"onSelectClick", within = "StarMultiSelectView"}
equal(blues > 1, true)
assert(not ready{"m_pConfirmButton", within = "StarMultiSelectView"}, "scattering looks shut with nothing chosen")
tap("selectCallback")
assert(ready{"m_pConfirmButton", within = "StarMultiSelectView"}, "and ready once stars are")
shot("scatter-blue")
tap{"m_pConfirmButton", within = "StarMultiSelectView"}
waitFor("Rewards")
shot("scatter-awards")
equal(#lastRequest("Star_decompose").ids, blues)
equal(awards.take(), 1)
waitFor("m_pImageTips")
equal(count{"onSelectClick", within = "StarMultiSelectView"}, 0)

-- A purple star asks first.
tap("m_pBtn3")
tap{"onSelectClick", within = "StarMultiSelectView"}
tap{"m_pConfirmButton", within = "StarMultiSelectView"}
waitFor{containing = "Scatter them anyway"}
tap{"OK", within = "DMessageBox"}
waitFor("Rewards")
equal(awards.take(), 1)

-- The back key leaves the scattering for home.
back()
waitFor("HomeView")
