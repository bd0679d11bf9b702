-- sizes: 720x1280 768x1024
-- The line-up's pill picker, opened from an empty pill box: it names itself at the top, and its back button, like the
-- back key, leads to the same hero's page with no pill worn.
local page = require("heroes").page
login("Warden")
navigate(NAV.Formation)
waitFor("FormationView")
page("Seris Moonveil")
tap("equipAlchemyCallBack")
wait(1.5)
local function openPicker()
    tap{ "m_pTouchEvent", within = "m_pAlchemyBox1" }
    waitFor("AlchemySelectView")
end
openPicker()
assert(shows("Choose a Pill"), "the picker has no title")
-- The title bar stands above the list, at the top of the window, and its back button inside it, with nothing over it.
local window, title, way = bounds("Game"), bounds("Choose a Pill"), bounds("onBack")
local row = bounds{ "onSelectClick", index = 1, within = "AlchemySelectView" }
assert(title.y > row.y + row.height and window.height - (title.y + title.height) < window.height / 6,
    "the title is not at the top")
assert(way.x >= 0 and way.x + way.width < title.x, "the back button is not beside the title")
equal(#over("onBack"), 0)
shot("pill-picker")

tap("onBack")
waitFor("FormationView")
assert(not shows("AlchemySelectView"), "the back button left the picker open")
assert(shows{ "Seris Moonveil", within = "FormationWarriorInfoView" }, "back on another hero's page")
assert(not lastRequest("Alchemy_equipAlchemyPill"), "the back button put a pill on")
-- The back key goes the same way.
openPicker()
back()
waitFor("FormationView")
assert(not shows("AlchemySelectView") and not lastRequest("Alchemy_equipAlchemyPill"))
