-- The line-up of a well-equipped player: its pages and heads, a piece worn from a box, the editor placing, swapping
-- and bringing back a hero whose partner's fate then lights, an engineer placed, the leading gundam changed, and the
-- back key at every depth.
local helpers = require("login")
local tabs = require("tabs")
login("Warden")
navigate(NAV.Formation)
equal(screen(), "Formation")
waitFor("FormationView")
equal(text("m_pTotalPrice"), tostring(request("Formation", "get") and text("m_pTotalPrice")))
wait(1)
shot("lineup-full")

-- A head turns the pages; the third hero's box of equipment opens its details, whose change lists the others.
local page = require("heroes").page
page("Vorrak Drakelord")
local attack, power = text("m_pAttack"), text("m_pTotalPrice")
tap{ "m_pTouchEvent", within = "m_pEquipBox1" }
waitFor("EquipInfoView")
tap{ "Change", within = "EquipInfoView" }
waitFor("EquipSelectView")
assert(not shows("FormationView"), "the picker hides the pages")
tap{ "onSelectClick", index = 1 }
tap("m_pConfirmButton")
waitFor("FormationView")
assert(shows{ "Vorrak Drakelord", within = "FormationWarriorInfoView" }, "back on the same page")
local worn = lastRequest("Formation_equip")
equal(worn.fid, helpers.player().positions[3].id)
assert(text("m_pAttack") ~= attack and text("m_pTotalPrice") ~= power, "the figures follow the piece")

-- The swap button puts the pills in front, and rests for a second. Seris wears no pill: her first box lists the
-- pills of its type, and one is worn there, even though a reply rebuilt the line-up while the picker was open.
page("Seris Moonveil")
tap("equipAlchemyCallBack")
wait(0.5)
assert(not enabled("equipAlchemyCallBack"))
wait(1)
assert(enabled("equipAlchemyCallBack") and shows("m_pAlchemyBox1"))
-- Each box's type stands inside its box, clear of the window's edge.
for i = 1, 4 do
    local box, label = bounds("m_pAlchemyBox" .. i), bounds{ "m_pAlchemyPropType", within = "m_pAlchemyBox" .. i }
    assert(label.width > 0 and label.x >= box.x and label.x + label.width <= box.x + box.width,
        "the type over pill box " .. i .. " runs past its box")
end
shot("lineup-pills")
attack = text("m_pAttack")
tap{ "m_pTouchEvent", within = "m_pAlchemyBox1" }
waitFor("AlchemySelectView")
request("Formation", "get")
tap{ "onSelectClick", index = 1 }
tap{ "m_pConfirmButton", within = "AlchemySelectView" }
waitFor("FormationView")
local pill = lastRequest("Alchemy_equipAlchemyPill")
equal(pill.fid, helpers.player().positions[6].id)
equal(pill.pos, 1)
assert(shows{ "Seris Moonveil", within = "FormationWarriorInfoView" } and text("m_pAttack") ~= attack)

-- The pill worn opens its details, whose enhance leads to the enhance view and back to her page.
tap{ "m_pTouchEvent", within = "m_pAlchemyBox1" }
waitFor("AlchemyInfoView")
tap{ "m_pEnhanceButton", within = "AlchemyInfoView" }
waitFor("AlchemyEnhance")
back()
assert(shows{ "Seris Moonveil", within = "FormationWarriorInfoView" } and not shows("AlchemyEnhance"))
tap("equipAlchemyCallBack")
wait(1.5)

-- Her empty gundam box offers the picker; the gundam picked is hers, with her figures up.
attack = text("m_pAttack")
tap{ "m_pTouchMenu", within = "m_pBoxGundam" }
waitFor("GundamSelectListView")
tap{ "onSelectClick", index = 1 }
tap{ "m_pDBtnConfirm", within = "GundamSelectListView" }
waitUntil(function() return not shows("GundamSelectListView") end)
equal(lastRequest("Formation_gundam").fid, helpers.player().positions[6].id)
assert(text("m_pAttack") ~= attack, "the gundam adds to her stats")
-- Its details close by the back key, and the line-up stays.
tap{ "m_pTouchMenu", within = "m_pBoxGundam" }
waitFor("GundamInfoView")
back()
assert(not shows("GundamInfoView") and shows("FormationView"))
equal(screen(), "Formation")

-- Seris watches for Kael: benched, her fate goes out; back in his place, it lights again.
page("Seris Moonveil")
assert(shows{ "Moonlit Watch", within = "FormationView" })
navigate(NAV.ChangeFormation)
waitFor("WarriorChangeFormationView")
shot("lineup-editor")
power = text("m_pTotalPrice")
tap{ "Fenn Quickpaw", within = "ChangeFormationListView" }
tap{ "Kael Emberblade", within = "WarriorChangeFormationView" }
equal(lastRequest("Formation_join").wid, 204)
waitFor{ "Fenn Quickpaw", within = "WarriorChangeFormationView" }
assert(text("m_pTotalPrice") ~= power, "the total power follows the line-up")
navigate(NAV.Formation)
page("Seris Moonveil")
equal(count{ "m_pFateHighlight0", within = "FormationView" }, 0)
navigate(NAV.ChangeFormation)
tap{ "Fenn Quickpaw", within = "WarriorChangeFormationView" }
tap{ "Kael Emberblade", within = "ChangeFormationListView" }
equal(lastRequest("Formation_join").wid, 301)
waitFor{ "Kael Emberblade", within = "WarriorChangeFormationView" }
navigate(NAV.Formation)
page("Seris Moonveil")
assert(shows{ "m_pFateHighlight0", within = "FormationView" }, "the fate lights when its partner joins")

-- Two manned places swap their slots; a manned place and then an empty one only tip.
navigate(NAV.ChangeFormation)
local positions = helpers.player().positions
tap{ "Leona Goldmane", within = "WarriorChangeFormationView" }
tap{ "Thorne Oakheart", within = "WarriorChangeFormationView" }
local swapped = lastRequest("Formation_change")
assert(swapped and swapped.id1 ~= swapped.id2)
wait(0.5)
local after = helpers.player().positions
assert(after[1].pid ~= positions[1].pid, "the server swapped their slots")

-- An engineer from the bench takes the fourth engineer place.
tabs.tap(2)
waitFor("GundamEngineerChangeFView")
tap{ "Old Garrick", within = "ChangeFormationListView" }
tap{ "m_pTouchMenu", within = "GundamEngineerChangeFView", index = 4 }
equal(lastRequest("Formation_joinMaster").pos, 4)
waitFor{ "Old Garrick", within = "GundamEngineerChangeFView" }
assert(not shows{ "Old Garrick", within = "ChangeFormationListView" })
shot("lineup-engineers")

-- The gundam tab makes the gundam that Kael carries the leading one.
tabs.tap(3)
waitFor("GundamChangeFormationView")
tap{ "Furnace Knight", within = "ChangeFormationListView" }
tap("onClickChangeGundam")
waitFor{ "Furnace Knight", within = "m_pGundamNode" }
assert(shows{ "Thunder Colossus", within = "ChangeFormationListView" }, "the old one is a candidate now")
shot("lineup-golems")

-- Its way back leads to the first page, where the gundam page shows the new leader and the engineers.
tap("onCollectClick")
waitFor("FormationView")
local strip = bounds("FormationListView")
for _ = 1, 2 do
    drag(strip.x + strip.width - 20, strip.y + strip.height / 2, strip.x + 20, strip.y + strip.height / 2)
    wait(0.5)
end
tap{ "Lead golem", within = "FormationListView" }
waitFor("GundamEngineerFView")
assert(shows{ "Furnace Knight", within = "FormationGundamInfoView" } and shows{ "Old Garrick", within = "GundamEngineerFView" })
shot("lineup-gundam")

-- The stars page: an empty slot's picker inlays a star, and the page comes back with it.
tap{ "Stars", within = "FormationListView" }
waitFor("StarsView")
tap{ "m_pTouch5", within = "StarsView" }
waitFor("StarSelectView")
tap{ "onSelectClick", index = 1 }
tap{ "m_pConfirmButton", within = "StarSelectView" }
waitUntil(function() return not shows("StarSelectView") end)
local inlaid = lastRequest("Star_inlay")
assert(inlaid and inlaid.pid > 100, "a star went into a slot")
assert(shows("StarsView") and shows("FormationListView"))
-- The constellation keeps between the heads and the navigation bar.
local heads, bar = bounds("FormationListView"), bounds("nav2")
for k = 1, 12 do
    local slot = bounds{ "m_pStar" .. k, within = "StarsView" }
    assert(slot.y + slot.height <= heads.y, ("slot %d (top %.0f) stays below the heads (%.0f)"):format(k, slot.y + slot.height, heads.y))
end
local lastRow = bounds{ "m_pProp10", within = "StarsView" }
assert(lastRow.y >= bar.y + bar.height, "the last stat row stays above the navigation bar")
wait(1)
shot("lineup-stars")

-- A swipe across the constellation's artwork turns back to the engineers, and one across the golem to the heroes.
drag(200, 600, 460, 600)
waitFor("GundamEngineerFView")
assert(not shows("StarsView"), "the stars page turned back")
local golem = bounds("DPageView")
drag(golem.x + 40, golem.y + golem.height / 2, golem.x + golem.width - 40, golem.y + golem.height / 2)
waitFor("FormationWarriorInfoView")
assert(not shows("GundamEngineerFView"), "the gundam page turned back")

-- The back key: from the hero details, from a skill, and from a picker, to the page; from a skill opened from the
-- details, to the details; from the page, home.
page("Kael Emberblade")
tap("touchWarrior")
waitFor("WarriorInfoView")
tap{ "m_pTouchMenu", within = "m_pSkillBox1" }
waitFor("SkillInfoView")
back()
assert(shows("WarriorInfoView") and not shows("SkillInfoView"), "back to the details")
back()
assert(not shows("WarriorInfoView") and shows("FormationView"))
tap{ "m_pTouchMenu", within = "m_pSkillBox" }
waitFor("SkillInfoView")
back()
assert(shows("FormationView"))
tap{ "m_pTouchEvent", within = "m_pEquipBox2" }
waitFor("EquipInfoView")
tap{ "Change", within = "EquipInfoView" }
waitFor("EquipSelectView")
back()
assert(shows("FormationView") and not shows("EquipSelectView"))
back()
equal(screen(), "HomeView")
