-- sizes: 720x1280 768x1024
-- The line-up's pill picker, opened from an empty pill box: it names itself at the top, and its back button, like the
-- back key, leads to the same hero's page with no pill worn.
local heroes = require("heroes")
login("Warden")
navigate(NAV.Formation)
waitFor("FormationView")
heroes.page("Seris Moonveil")
tap("equipAlchemyCallBack")
wait(1.5)
heroes.checkPicker{
    view = "AlchemySelectView",
    title = "Choose a Pill",
    shot = "pill-picker",
    hero = "Seris Moonveil",
    request = "Alchemy_equipAlchemyPill",
    open = function()
        tap{ "m_pTouchEvent", within = "m_pAlchemyBox1" }
        waitFor("AlchemySelectView")
    end,
}
