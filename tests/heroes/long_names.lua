-- sizes: 720x1280 768x1024
-- Long names take a second line rather than set their siblings smaller: the heads of the line-up editor keep one size
-- once Aurelia the Phoenix stands among them, and the party's skill names keep theirs from one hero's page to the next.
local layout = require("layout")
local page = require("heroes").page
login("Warden")

-- A name of one line is one line high; one of two, twice that: either way it is set in the line's size.
local function checkLines(target, line)
    local lines = bounds(target).height / line
    assert(math.abs(lines - math.floor(lines + 0.5)) < 0.05 and lines < 2.5,
        ("%s stands %.2f lines high"):format(target[1] or target, lines))
end

navigate(NAV.ChangeFormation)
waitFor{ "Aurelia the Phoenix", within = "WarriorChangeFormationView" }
local line = bounds{ "Seris Moonveil", within = "WarriorChangeFormationView" }.height
checkLines({ "Aurelia the Phoenix", within = "WarriorChangeFormationView" }, line)
layout.checkFitting("the line-up editor")
shot("long-names-editor")

navigate(NAV.Formation)
waitFor("FormationView")
page("Leona Goldmane")
waitFor{ "Dawn Council", within = "FormationView" }
local skill = bounds{ "Dawn Council", within = "FormationView" }.height
page("Seris Moonveil")
waitFor{ "Moonfall Volley", within = "FormationView" }
for _, name in ipairs({ "Moonfall Volley", "Flame and Moon" }) do
    checkLines({ name, within = "FormationView" }, skill)
end
layout.checkFitting("the party's page of Seris Moonveil")
shot("long-names-party")
