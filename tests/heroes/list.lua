-- The heroes list: every owned hero, higher grades first and higher levels above, rows that open onto the growth
-- buttons, a hero's details, and the back key at each depth.
local heroes = require("heroes")
login("Warden")
-- A hero who stands in both line-ups, with souls enough to be promoted, carries every mark: Kael drives a golem too.
local golem = request("System", "init").data.gundamFormation.gundamId
local engineers = { gundamFormation = { masters = { ["1"] = 301, ["2"] = 308, ["3"] = 202 }, gundamId = golem } }
server.next("System_init", { body = { code = "0000", data = engineers } })
request("System", "init")
navigate(NAV.Warrior)
equal(screen(), "Warrior")

local levels = {}
for row = 1, 5 do levels[row] = text{ "m_pLevel", index = row } end
equal(table.concat(levels, " "), "170 165 150 120 168") -- four red heroes by level, then the first purple one
equal(text("m_pName"), "Aurelia the Phoenix")
wait(3)
assert(shows("m_pInFormation") and shows("m_pUpAvailable"), "the first hero is fielded and can be promoted")
shot("heroes-list")

-- The list holds every hero: the last one is the level-1 recruit of the humblest grade.

for _ = 1, 6 do heroes.scroll("WarriorListCell", true) end
wait(1)
assert(shows{ "Old Garrick" } or shows{ "Bruna Ironpot" }, "the bottom of the list shows the green heroes")

-- Kael Emberblade: promotion badge, line-up and engineer marks, and souls for the next badge.
heroes.top()
local kael = { "m_pExplodeButton", near = "Kael Emberblade" }
assert(shows{ "m_pInDriverFormation", near = "Kael Emberblade" }, "Kael drives a golem")
assert(shows{ "m_pInFormation", near = "Kael Emberblade" } and shows{ "m_pUpAvailable", near = "Kael Emberblade" })
tap(kael)
assert(shows("m_pExplodeContainer"), "a tapped row opens")
shot("heroes-badges")
tap{ "m_pExplodeButton", near = "Aurelia the Phoenix" }
equal(count("m_pExplodeContainer"), 1) -- opening another row closes the first
tap{ "m_pExplodeButton", near = "Aurelia the Phoenix" }
equal(count("m_pExplodeContainer"), 0)

-- The details, and back: the key closes the view, then leaves for home.
tap{ "m_pAvatarButton", near = "Aurelia the Phoenix" }
waitFor("WarriorInfoView")
equal(text{ "m_pName", within = "WarriorInfoView" }, "Aurelia the Phoenix")
equal(text{ "m_pLevel", within = "WarriorInfoView" }, "170")
assert(shows("m_pOperate") and not shows("m_pCloseOnly"))
-- Its three buttons stand in the width of the screen, clear of its edges.
local screenWide = bounds{ "m_pFateList", within = "WarriorInfoView" }
for _, button in ipairs{ "m_pTransForceButton", "m_pDevelopButton", "m_pPromotionButton" } do
    local box = bounds{ button, within = "WarriorInfoView" }
    assert(box.x >= screenWide.x + 8 and box.x + box.width <= screenWide.x + screenWide.width - 8,
        ("%s (%.0f to %.0f) reaches the edge of the screen"):format(button, box.x, box.x + box.width))
end
shot("heroes-details")
back()
assert(not shows("WarriorInfoView") and shows("UserInfoView"), "the back key returns to the list and its header")
back()
equal(screen(), "HomeView")
