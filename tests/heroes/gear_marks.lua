-- A new player's gear: the picker's fate mark leaves the place of the piece readable, and the names under the boxes
-- of a hero's equipment keep apart.
login("Rookie")
require("tutorial").finish()
server.control("player", { awards = { { 3, 20202, 1 } } }) -- a Fur Mantle in the bag
navigate(NAV.Formation)
waitFor("FormationView")
require("heroes").page("Old Garrick")

local function apart(a, b)
    return a.x + a.width <= b.x or b.x + b.width <= a.x or a.y + a.height <= b.y or b.y + b.height <= a.y
end

-- The militia's spear completes one of Old Garrick's fates.
tap{ "m_pTouchEvent", within = "m_pEquipBox1" }
waitFor("EquipInfoView")
tap{ "Change", within = "EquipInfoView" }
waitFor("EquipSelectView")
wait(1) -- the picker comes in
assert(shows{ "m_pFateMark", near = "Militia Spear" }, "the spear is marked as a fate")
assert(apart(bounds{ "m_pFateMark", near = "Militia Spear" }, bounds{ "m_pUnEquip", near = "Militia Spear" }),
       "the fate mark covers where the spear lies")
shot("gear-marks-picker")
tap{ "m_pSelectButton", near = "Militia Spear" }
tap("m_pConfirmButton")
waitFor{ "Militia Spear", within = "m_pEquipBox1" }

tap{ "m_pTouchEvent", within = "m_pEquipBox2" }
waitFor("EquipSelectView")
tap{ "m_pSelectButton", near = "Fur Mantle" }
tap("m_pConfirmButton")
waitFor{ "Fur Mantle", within = "m_pEquipBox2" }
assert(apart(bounds{ "m_pNameCenter", within = "m_pEquipBox1" }, bounds{ "m_pNameCenter", within = "m_pEquipBox2" }),
       "the weapon's name runs under the armour's")
