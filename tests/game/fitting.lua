-- sizes: 720x1280 768x1024
-- Every screen that a navigation type opens, and the first-recharge page with its offer, set as a reader expects:
-- sibling labels in one size, and every text clear of the edges of its frame.
local layout = require("layout")
local tutorial = require("tutorial")

login("Rookie")
tutorial.finish()
navigate(NAV.Mall)
tap{"m_pBuyMenuItem", near = "Naming Scroll"}
waitFor("LowBalanceFirst")
layout.checkFitting("the first-recharge offer")
tap{"m_pRecharge", within = "LowBalanceFirst"}
waitFor("RechargeFirstView")
wait(0.5)
layout.checkFitting("the first-recharge page")
back()
waitUntil(function() return not shows("RechargeFirstView") end)
-- The names under a new player's heads: Old Garrick's and Wren Ashdown's, longer.
for _, type in ipairs{NAV.Formation, NAV.ChangeFormation} do
    navigate(type)
    waitFor{"Wren Ashdown", within = "m_pWarrior"}
    layout.checkFitting("a new player's " .. screen())
end

-- A well-equipped player, whose heroes, gear and lists are many.
post("logout Succeed")
login()
local types = {}
for name in pairs(NAV) do
    if name ~= "NIL" then types[#types + 1] = name end
end
table.sort(types)
for _, name in ipairs(types) do
    navigate(NAV[name])
    wait(1.5)
    layout.checkFitting(("the screen of %s, %s"):format(name, screen()))
end
