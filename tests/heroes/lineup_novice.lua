-- A new player's line-up: the lone leader, the locked places and heads with their levels, the golem tabs refused,
-- and the level that opens a place leading to the editor.
local helpers = require("login")
local tabs = require("tabs")
login("Novice")
require("tutorial").finish()
navigate(NAV.Formation)
waitFor("FormationView")
local lineUp = helpers.player().positions
equal(count("FormationWarriorInfoView"), 1)
wait(1)
shot("lineup-single")
-- The power beside the stats is the whole line-up's, the same on every hero's page, and says so.
assert(shows("Line-up power"), "the line-up's power is named as such")

-- A jerkin worn beside the sword: each name keeps to its own box, clear of the other.
server.control("player", { awards = { { 3, 20101, 1 } } })
request("Equip", "getEquips")
tap{ "m_pTouchEvent", within = "m_pEquipBox2" }
waitFor("EquipSelectView")
tap{ "onSelectClick", index = 1 }
tap("m_pConfirmButton")
waitFor{ "Leather Jerkin", within = "m_pEquipBox2" }
local sword, jerkin = { "m_pNameCenter", within = "m_pEquipBox1" }, { "m_pNameCenter", within = "m_pEquipBox2" }
equal(text(sword), "Rusty Sword")
assert(not require("gear").overlap(sword, jerkin), "the names of the sword and the jerkin run together")
shot("lineup-two-pieces")

-- Three places are open and two manned; the fourth head is locked at the level of its row, and does not answer.
equal(text{ "m_pUnlockLevel", index = 1, within = "FormationListView" }, "6")
tap{ "Old Garrick", within = "FormationListView" }
equal(text{ "m_pName", within = "FormationWarriorInfoView" }, "Old Garrick")

-- An empty place's page leads to the editor; its locked places show their levels and do not answer.
navigate(NAV.ChangeFormation)
waitFor("WarriorChangeFormationView")
-- In reading order the places go 2 1 3, 5 4 6, 8 7 9: the fourth is the fifth from the top left.
assert(not enabled{ "m_pTouchMenu", index = 5, within = "WarriorChangeFormationView" }, "a locked place is deaf")
local sent = helpers.sent("Formation_join")
tap{ "m_pTouchMenu", index = 2, within = "WarriorChangeFormationView" }
tap{ "m_pTouchMenu", index = 3, within = "WarriorChangeFormationView" }
waitFor{ containing = "two heroes to swap" }
equal(helpers.sent("Formation_join"), sent)
tap{ "m_pTouchMenu", index = 2, within = "WarriorChangeFormationView" }
assert(not shows{ "m_pSelected", within = "WarriorChangeFormationView" }, "the chosen place again lets it go")

-- The engineers and the golems wait for the golems' level.
tabs.tap(2)
waitFor{ containing = "Reach level" }
assert(shows("WarriorChangeFormationView") and not shows("GundamEngineerChangeFView"))
shot("lineup-locked-tabs")

-- A bench hero goes to the empty third place.
tap{ "Tam Reedcutter", within = "ChangeFormationListView" }
tap{ "m_pTouchMenu", index = 3, within = "WarriorChangeFormationView" }
equal(lastRequest("Formation_join").id, lineUp[3].id)
waitFor{ "Tam Reedcutter", within = "WarriorChangeFormationView" }
assert(not shows("ChangeFormationListView") and shows("m_pNoneWarrior"), "nobody is left on the bench")

-- Level 6 opens the fourth place; closing its level-up leads to the editor of the line-up.
navigate(NAV.Home)
server.next("User_get", { body = { code = "0000", data = { user = { lv = 6 } } } })
request("User", "get")
waitFor("UserLevelup")
tap("m_pNavButton")
equal(screen(), "Formation")
waitFor("WarriorChangeFormationView")
assert(enabled{ "m_pTouchMenu", index = 5, within = "WarriorChangeFormationView" }, "the fourth place is open")
back()
equal(screen(), "HomeView")
