-- Promotion: souls of the same hero buy the next badge, and the stats rise; too few souls are refused at once.
local helpers = require("login")
login("Warden")
navigate(NAV.Warrior)
tap{ "m_pAvatarButton", near = "Kael Emberblade" }
local attack = tonumber(text{ "m_pAttack", within = "WarriorInfoView" })
tap("m_pPromotionButton")
waitFor("PromotionView")
equal(text("m_pCurItems"), "75")
equal(text{ "m_pCount", within = "PromotionView" }, "X60")
equal(text("m_pCurProps"), "X112.5%")
equal(text("m_pToProps"), "X115.0%")
shot("heroes-promotion")

tap("m_pSubmitButton")
equal(helpers.sent("Warrior_up"), 1)
equal(text("m_pCurItems"), "15")
equal(text("m_pCurProps"), "X115.0%")
equal(text{ "m_pCount", within = "PromotionView" }, "X70")
equal(helpers.player().souls["301"] or helpers.player().souls[301], 15)

-- The next badge costs 70 souls: the tip says so, and nothing is sent.
tap("m_pSubmitButton")
waitFor{ containing = "Not enough souls" }
equal(helpers.sent("Warrior_up"), 1)

-- The details show the new badge's stats; the view lets go of its hero quietly.
back()
assert(not shows{ containing = "cannot be shown" })
tap{ "m_pAvatarButton", near = "Kael Emberblade" }
assert(tonumber(text{ "m_pAttack", within = "WarriorInfoView" }) > attack, "promotion raises the attack")
back()
back()
equal(screen(), "HomeView")
