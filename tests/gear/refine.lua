-- Refining a weapon: taps and holds add items to a live preview, holding speeds up and stops at the cap, a refused
-- refine leaves the screen as it was, and a confirmed one spends the items and raises the piece.
local gear = require("gear")
gear.open()
gear.tab(2)
local name = text{"m_pName", index = 1}
local attack = text{"m_pProperty", index = 1}
local wearer = gear.wearer(name)
local heroAttack = gear.heroStat(wearer, "m_pAttack")
gear.reopen(2)
tap{"m_pSelectButton", index = 1}
tap{"m_pRefineButton", within = "EquipViewCell"}
waitFor("EquipRefine")
equal(text("m_pProgressText"), "0/1500")
equal(text("m_pCurProps"), "110.0%")
equal(text("m_pToProps"), "112.5%")
assert(not enabled("m_pOk"), "nothing to refine yet")
shot("refine")

-- A tap adds one; a hold adds more and more often.
tap("m_pEquipRefineCell1")
equal(text{"m_pItemNeed", within = "m_pEquipRefineCell1"}, "x199")
equal(text("m_pProgressText"), "10/1500")
hold("m_pEquipRefineCell1", 0.6)
equal(text{"m_pItemNeed", within = "m_pEquipRefineCell1"}, "x198")
hold("m_pEquipRefineCell1", 1.6)
local afterShortHold = tonumber(text{"m_pItemNeed", within = "m_pEquipRefineCell1"}:sub(2))
hold("m_pEquipRefineCell1", 2.5)
local afterLongHold = tonumber(text{"m_pItemNeed", within = "m_pEquipRefineCell1"}:sub(2))
assert(198 - afterShortHold >= 15, "a hold of 1.6 seconds adds at least 15")
assert(afterShortHold - afterLongHold >= 3 * (198 - afterShortHold), "a longer hold runs much faster")
assert(enabled("m_pOk"))

-- The cap: a long hold stops at refine level 10 with items to spare, and a tap there adds nothing.
hold("m_pEquipRefineCell3", 12)
equal(shows("m_pProgressText"), false)
equal(text("m_pToProps"), "")
local left = text{"m_pItemNeed", within = "m_pEquipRefineCell3"}
assert(tonumber(left:sub(2)) > 100, "the hold stopped at the cap")
shot("refine-at-cap")
tap("m_pEquipRefineCell3")
waitFor{containing = "as far as it goes"}
equal(text{"m_pItemNeed", within = "m_pEquipRefineCell3"}, left)

-- Refused: the screen stays, with its preview.
server.next("Equip_refine", {body = {code = "1005"}})
-- The server refuses what the records here allowed, so the button rightly looked ready.
allowError("looked ready, but its tap was refused")
tap("m_pOk")
waitFor{containing = "enough"}
assert(shows("EquipRefine"), "a refused refine leaves the screen open")
equal(text{"m_pItemNeed", within = "m_pEquipRefineCell3"}, left)

tap("m_pOk")
waitFor("EquipView")
local items = lastRequest("Equip_refine").items
equal(items["7013"], 200 - tonumber(left:sub(2)))
equal(text{"m_pName", index = 1}, name)
assert(text{"m_pProperty", index = 1} ~= attack, "the refined weapon hits harder")
shot("refined")
assert(gear.heroStat(wearer, "m_pAttack") > heroAttack, "the wearer hits harder")
