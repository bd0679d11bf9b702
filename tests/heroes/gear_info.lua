-- sizes: 720x1280 768x1024
-- A worn piece's details, opened from the line-up's box: a close button sits on their top corner, clear of the header
-- and of the piece's name, and, like the back key, leads to the same hero's page with nothing changed.
login("Novice")
require("tutorial").finish()
navigate(NAV.Formation)
waitFor("FormationView")
require("heroes").page("Old Garrick")
local function open()
    tap{ "m_pTouchEvent", within = "m_pEquipBox1" }
    waitFor("EquipInfoView")
    wait(0.5)
end
open()
assert(shows("closeCallBack"), "the details have no close button")
local window, name, close = bounds("Game"), bounds{ "Rusty Sword", within = "EquipInfoView" }, bounds("closeCallBack")
assert(window.height - (close.y + close.height) < window.height / 5 and close.x > window.width * 3 / 4,
    "the close button is not on the top corner")
assert(close.x > name.x + name.width, "the close button runs into the name")
equal(#over("closeCallBack"), 0)
equal(#beneath("closeCallBack"), 0)
shot("gear-info")
for _, leave in ipairs({ function() tap("closeCallBack") end, back }) do
    leave()
    waitFor("FormationView")
    assert(not shows("EquipInfoView"), "the way back left the details open")
    assert(shows{ "Old Garrick", within = "FormationWarriorInfoView" }, "back on another hero's page")
    assert(not lastRequest("Formation_equip"), "the way back put something on")
    if leave ~= back then open() end
end
