-- sizes: 720x1280 768x1024
-- The line-up's equipment picker, opened from an empty box: it names itself at the top, and its back button, like the
-- back key, leads to the same hero's page with nothing worn.
login("Novice")
require("tutorial").finish()
server.control("player", { awards = { { 3, 20101, 1 } } })
request("Equip", "getEquips")
navigate(NAV.Formation)
waitFor("FormationView")
require("heroes").checkPicker{
    view = "EquipSelectView",
    title = "Choose Equipment",
    shot = "equip-picker",
    hero = "Old Garrick",
    request = "Formation_equip",
    open = function()
        tap{ "m_pTouchEvent", within = "m_pEquipBox2" }
        waitFor("EquipSelectView")
    end,
}

-- Confirm looks ready only while a piece is ticked: with none it would only lead back.
tap{ "m_pTouchEvent", within = "m_pEquipBox2" }
waitFor("EquipSelectView")
wait(0.5)
assert(not ready("m_pConfirmButton"), "nothing ticked")
tap{ "onSelectClick", index = 1 }
assert(ready("m_pConfirmButton"), "a piece ticked")
shot("equip-picker-ticked")
tap{ "onSelectClick", index = 1 }
assert(not ready("m_pConfirmButton"), "the piece unticked")
tap{ "onSelectClick", index = 1 }
tap("m_pConfirmButton")
waitFor("FormationView")
assert(lastRequest("Formation_equip"), "the ticked piece is put on")
