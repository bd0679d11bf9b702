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
