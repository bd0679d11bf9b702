-- Promoting the Thunder Colossus: its parts masked until filled; an Ember Core composed two levels deep, through
-- Gear Trains, climbing back up the chain by itself to the promote view; the back key in the middle of a chain, and
-- a fresh compose that starts clean; then four parts filled and the promotion.
local gear = require("gear")
gear.promote("Thunder Colossus", {["8011"] = 0, ["8014"] = 0, ["8004"] = 20})
assert(shows{"m_pCanCompose", within = "m_pItemBox0"}, "gear trains can be composed")
assert(shows{"m_pCanActive", within = "m_pItemBox1"}, "armour plates are held")
assert(shows{"m_pCanCompose", within = "m_pItemBox2"}, "an ember core can be composed, two levels deep")
equal(enabled("m_pConfirmBtn"), false)
wait(1)
-- The parts' captions stay inside their cells, and the promotion badge beside the level.
for _, box in ipairs{"m_pItemBox0", "m_pItemBox2"} do
    gear.within({"m_pCanCompose", within = box}, {"m_pTouchMenu", within = box}, 6)
end
assert(not gear.overlap({"Sprite", within = "m_pUpLevel"}, {"m_pLevel", within = "GundamPromoteView"}),
    "the promotion badge covers the level")
shot("promote")

-- Into the chain, and out by the back key in its middle.
gear.intoChain()
back()
waitUntil(function() return not shows("GundamMaterialComposeView") end)
assert(not shows("GundamPromoteView"))

-- A fresh compose from the materials: its back closes it, and leads nowhere else.
require("gear").tab(3)
waitFor("GundamMaterialCell")
tap{"touchGundamMaterial", near = "Steam Valve"}
waitFor("GundamMaterialComposeView")
equal(text{"m_pName", within = "GundamMaterialComposeView"}, "Steam Valve")
-- Its two ingredients stand in the middle, between the buttons.
wait(0.5)
local first, second = bounds("m_pItemBox0"), bounds("m_pItemBox1")
local back, compose = bounds("m_pCancelBtn"), bounds("m_pConfirmBtn")
local middle, axis = (first.x + second.x + second.width) / 2, (back.x + compose.x + compose.width) / 2
assert(math.abs(middle - axis) < 2, ("the ingredients' middle (%.0f) is the buttons' (%.0f)"):format(middle, axis))
shot("compose")
tap("m_pCancelBtn")
waitUntil(function() return not shows("GundamMaterialComposeView") end)
assert(not shows("GundamPromoteView"))
require("gear").tab(1)

-- The chain again: two Ember Cores need two Gear Trains, which climb back to the core, which climbs back to the
-- promote view. The row stayed open.
wait(0.5)
tap{"onPromoteClick", near = "Thunder Colossus"}
waitFor("GundamPromoteView")
tap{"onRefineClick", within = "m_pItemBox2"}
waitFor("GundamMaterialComposeView")
wait(0.5)
tap{"m_pTouchEvent", within = "m_pItemBox0"}
waitUntil(function() return text{"m_pName", within = "GundamMaterialComposeView"} == "Gear Train" end)
wait(0.5)
for held = 1, 2 do
    tap("m_pConfirmBtn")
    waitFor("OK")
    tap("OK")
    if held == 1 then waitUntil(function() return text("m_pNum") == "1" end) end
end
waitUntil(function() return text{"m_pName", within = "GundamMaterialComposeView"} == "Ember Core" end)
equal(text("m_pNum"), "0")
wait(0.5)
for _ = 1, 2 do
    tap("m_pConfirmBtn")
    waitFor("OK")
    tap("OK")
end
waitFor("GundamPromoteView")
assert(not shows("GundamMaterialComposeView"))
assert(shows{"m_pCanActive", within = "m_pItemBox2"}, "two ember cores are held")

-- Three Gear Trains for the first part, composed from it; then the four parts are filled.
tap{"onRefineClick", within = "m_pItemBox0"}
waitFor("GundamMaterialComposeView")
wait(0.5)
for _ = 1, 3 do
    tap("m_pConfirmBtn")
    waitFor("OK")
    tap("OK")
end
waitFor("GundamPromoteView")
for part = 0, 3 do
    tap{"onRefineClick", within = "m_pItemBox" .. part}
    waitFor{"m_pActived", within = "m_pItemBox" .. part}
    equal(enabled("m_pConfirmBtn"), part == 3)
end
equal(text{"m_pAdd", within = "m_pItemBox3"}, "+1%")
wait(1)
shot("promote-filled")
tap("m_pConfirmBtn")
waitFor("GundamPromoteResultView")
equal(text("m_pAbility"), "114%")
equal(text("m_pToAbility"), "115%")
wait(1)
-- The result stands in the middle of the window, whatever its shape.
local result, area = bounds("touchResult"), bounds("Game")
for _, axis in ipairs{{"x", "width"}, {"y", "height"}} do
    local at, size = axis[1], axis[2]
    local apart = (result[at] + result[size] / 2) - (area[at] + area[size] / 2)
    assert(math.abs(apart) < 2, ("the result lies %.0f points off the middle along %s"):format(apart, at))
end
shot("promote-result")
tap("touchResult")
waitUntil(function() return not shows("GundamPromoteResultView") end)
assert(shows{"m_pCanActive", within = "m_pItemBox1"} or shows{"m_pCanCompose", within = "m_pItemBox1"}
    or shows{"m_pUnActive", within = "m_pItemBox1"}, "the next promotion's parts start open")
