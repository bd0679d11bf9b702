-- sizes: 720x1280 768x1024
-- The line-up's equipment picker, opened from an empty box: it names itself at the top, and its back button, like the
-- back key, leads to the same hero's page with nothing worn.
login("Novice")
require("tutorial").finish()
server.control("player", { awards = { { 3, 20101, 1 } } })
request("Equip", "getEquips")
navigate(NAV.Formation)
waitFor("FormationView")
local function openPicker()
    tap{ "m_pTouchEvent", within = "m_pEquipBox2" }
    waitFor("EquipSelectView")
end
openPicker()
assert(shows("Choose Equipment"), "the picker has no title")
-- The title bar stands above the list, at the top of the window, and its back button inside it.
local window, title, way, row = bounds("Game"), bounds("Choose Equipment"), bounds("onBack"), bounds{ "onSelectClick", index = 1 }
assert(title.y > row.y + row.height and window.height - (title.y + title.height) < window.height / 6, "the title is not at the top")
assert(way.x >= 0 and way.x + way.width < title.x, "the back button is not beside the title")
shot("equip-picker")

tap("onBack")
waitFor("FormationView")
assert(not shows("EquipSelectView"), "the back button left the picker open")
assert(shows{ "Old Garrick", within = "FormationWarriorInfoView" }, "back on another hero's page")
assert(not lastRequest("Formation_equip"), "the back button put a piece on")
-- The back key goes the same way.
openPicker()
back()
waitFor("FormationView")
assert(not shows("EquipSelectView") and not lastRequest("Formation_equip"))
