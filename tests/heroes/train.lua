-- sizes: 720x1280 768x1024
-- Training: each of the four modes, a result kept and one given up, a pending result that waits for the player, and
-- a premium round refused without gems before anything is sent.
local helpers = require("login")
login("Warden")
navigate(NAV.Warrior)
tap{ "m_pExplodeButton", near = "Aurelia the Phoenix" }
tap("m_pDevelop")
waitFor("WarriorDevelopView")
local pills, potential = tonumber(text("m_pPill")), tonumber(text("m_pPot"))
local attack = tonumber(text{ "m_pAttack", within = "WarriorDevelopView" })
equal(text("m_pPointsCost"), "0")
shot("heroes-training")

-- One round with pills alone, kept: the popup shows the changes, the potential they cost and the pill spent.
tap("m_pDevelopeButton")
waitFor("WarriorDevelopSettleView")
equal(text("m_pItemCost"), "- 1")
equal(text("m_pItemNum"), tostring(pills))
local cost = tonumber(text("m_pPotCost"):match("%d+"))
local gained = tonumber((text("m_pAttackAdd"):gsub(" ", "")))
shot("heroes-training-result")
back()
assert(shows("WarriorDevelopSettleView"), "the back key leaves the result to the player")
tap("m_pSubmit")
equal(lastRequest("Warrior_confirmDev").act, 2)
waitFor("WarriorDevelopView")
assert(not shows("WarriorDevelopSettleView"))
equal(tonumber(text("m_pPot")), potential - cost)
equal(tonumber(text("m_pPill")), pills - 1)
assert(tonumber(text{ "m_pAttack", within = "WarriorDevelopView" }) >= attack + gained, "the kept change is in the stats")

-- Each premium and multiple mode costs what its button says; a result given up changes nothing.
local before = text{ "m_pAttack", within = "WarriorDevelopView" }
for mode, rounds in pairs({ [2] = 1, [3] = 5, [4] = 5 }) do
    tap("m_pSelectButton" .. mode)
    equal(text("m_pPointsCost"), mode % 2 == 0 and tostring(rounds * 2) or "0")
    local gems = helpers.player().user.point
    tap("m_pDevelopeButton")
    waitFor("WarriorDevelopSettleView")
    equal(lastRequest("Warrior_develop").type, mode)
    equal(text("m_pItemCost"), "- " .. rounds)
    equal(helpers.player().user.point, gems - (mode % 2 == 0 and rounds * 2 or 0))
    tap("m_pGiveup")
    equal(lastRequest("Warrior_confirmDev").act, 3)
    waitFor("WarriorDevelopView")
    equal(text{ "m_pAttack", within = "WarriorDevelopView" }, before)
end

-- A result left waiting comes back at once when the hero's training opens again, also after a restart.
tap("m_pSelectButton1")
tap("m_pDevelopeButton")
waitFor("WarriorDevelopSettleView")
local pending = text("m_pPotCost")
post("logout Succeed")
login("Warden")
navigate(NAV.Warrior)
tap{ "m_pExplodeButton", near = "Aurelia the Phoenix" }
tap("m_pDevelop")
waitFor("WarriorDevelopSettleView")
equal(text("m_pPotCost"), pending)
tap("m_pGiveup")
waitFor("WarriorDevelopView")

-- Without the gems, a premium round is refused before any request.
server.control("player", { user = { point = 1 } })
request("System", "init")
local sent = helpers.sent("Warrior_develop")
tap("m_pSelectButton2")
tap("m_pDevelopeButton")
wait(1)
equal(helpers.sent("Warrior_develop"), sent)
assert(not shows("WarriorDevelopSettleView"))
back()
back()
back()
equal(screen(), "HomeView")
