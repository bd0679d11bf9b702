-- sizes: 720x1280 768x1024
-- Another player's line-up, from the arena's top list: every text fits its frame, and the line-up power with its
-- number sits in the middle of its plate, above the figures.
local layout = require("layout")
local tabs = require("tabs")

login()
navigate(NAV.Ladder)
tabs.tap(2)
waitFor{"Warden Maelis", within = "PvpTopRankCell"}
tap{"m_pButton", near = "Warden Maelis"}
waitFor("OtherFormationWarriorInfoView")
wait(1)
layout.checkFitting("a rival's line-up")
local title, number, close = bounds("Line-up power"), bounds("m_pTotalPrice"), bounds("Close")
local left, right = title.x, number.x + number.width
local middle = close.x + close.width / 2
assert(right - left <= 220 and math.abs((left + right) / 2 - middle) <= 4,
       ("the line-up power row spans %.0f to %.0f on a plate around %.0f"):format(left, right, middle))
local attack = bounds("m_pAttack")
assert(math.min(title.y, number.y) >= attack.y + attack.height, "the row keeps above the attack figure")
shot("rival-lineup")
back()
waitUntil(function() return not shows("OtherFormationView") end)
