-- Advancing a blade: the materials of each step, a visit to one of them and to what the last step makes, steps that
-- raise the attack, and the last step, which turns it into another piece and says so.
local gear = require("gear")
gear.open()
gear.tab(2)
local wearer = gear.wearer("Dawnbreaker Blade")
local attack = gear.heroStat(wearer, "m_pAttack")
gear.reopen(2)
tap{"m_pSelectButton", near = "Dawnbreaker Blade"}
tap{"m_pRevolutionButton", near = "Dawnbreaker Blade"}
waitFor("EquipAdvance")
equal(text("m_pCurProps"), "+1752")
equal(text("m_pToProps"), "+1801")
equal(text{"m_pNum1", within = "m_pEquipPromoteCell1"}, "200")
equal(text{"m_pNum2", within = "m_pEquipPromoteCell1"}, "20")
assert(not shows("m_pEquipPromoteCell3"), "this step needs two materials")
local held, made = bounds{"m_pNum1", within = "m_pEquipPromoteCell2"}, bounds{"m_pGrade", within = "m_pNextItemBox"}
assert(made.y + made.height < held.y, "what the last step makes stays below the counts")
shot("advance")

-- A material's details, and back to the same piece; then the piece that the last step makes.
tap{"m_pTouchEvent", within = "m_pEquipPromoteCell1"}
waitFor("ItemInfoView")
equal(text("m_pName"), "Ember Ore")
equal(text("m_pAmount"), "x200")
shot("advance-material")
tap("m_pUseMenuItem")
waitFor("EquipAdvance")
equal(text("m_pCurProps"), "+1752")
tap{"m_pTouchEvent", within = "m_pNextItemBox"}
waitFor("EquipInfoView")
assert(shows("m_pCloseOnly"), "a piece not owned can only be closed")
tap("m_pCloseButton")
waitFor("EquipAdvance")

-- Three steps, each spending ore and raising the attack.
local steps = {"+1801", "+1850", "+1899"}
for step = 1, 3 do
    tap("m_pAdvance")
    waitUntil(function() return text("m_pCurProps") == steps[step] end)
    equal(lastRequest("Equip_advance").id ~= nil, true)
end
equal(text{"m_pNum1", within = "m_pEquipPromoteCell1"}, "110")
assert(shows("m_pTenLevel") and not shows("m_pToProps"), "the last step shows the top badge")
-- The last step also takes the spare blade in the bag.
equal(text{"m_pNum1", within = "m_pEquipPromoteCell3"}, "1")
shot("advance-last-step")

-- The steps made the wearer stronger; then back for the last one.
tap("closeCallBack")
waitFor("EquipView")
local stepped = gear.heroStat(wearer, "m_pAttack")
assert(stepped > attack, "each step raises the wearer's attack")
gear.reopen(2)
tap{"m_pSelectButton", near = "Dawnbreaker Blade"}
tap{"m_pRevolutionButton", near = "Dawnbreaker Blade"}
waitFor("EquipAdvance")
tap("m_pAdvance")
waitFor("EquipSmritiOKPopup")
assert(shows("m_pAdvance") and not shows("m_pSmriti"))
equal(text{"m_pName", within = "EquipSmritiOKPopup"}, "Sword of the First Fire")
shot("advance-result")
tap("menuCallBack")
waitFor("EquipView")
equal(count{"Dawnbreaker Blade"}, 0)
equal(count{"Sword of the First Fire"} >= 2, true)
equal(gear.wearer("Sword of the First Fire"), wearer)
-- The new sword hits harder, but the wearer's fate asked for the old blade: her attack changes all the same.
local after = gear.heroStat(wearer, "m_pAttack")
assert(after ~= stepped, "the wearer's attack follows the new piece")
