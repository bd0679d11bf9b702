-- A new player: three heroes, an empty souls tab, and growth that is refused before anything is sent.
local helpers = require("login")
local heroes = require("heroes")
login("Novice")
require("tutorial").finish()
navigate(NAV.Warrior)
equal(count("WarriorListCell"), 3)

-- Training waits for level 20; a green hero cannot be promoted.
tap{ "m_pExplodeButton", near = "Old Garrick" }
tap("m_pDevelop")
waitFor{ containing = "from level 20" }
assert(not shows("WarriorDevelopView"))
assert(not enabled("m_pPromote"), "a green hero has no promotion")
tap{ "m_pAvatarButton", near = "Old Garrick" }
tap("m_pDevelopButton")
waitFor{ containing = "from level 20" }
assert(not enabled("m_pPromotionButton"))
-- Without dresses the button says so.
tap("m_pDress1")
waitFor{ containing = "no outfits" }
-- Without a transfer stone, nothing is sent either.
tap("m_pTransForceButton")
waitFor("TransForceView")
tap("m_pSubmitButton0")
waitFor("DMessageBox")
tap{ "Cancel", within = "DMessageBox" }
back()

heroes.tab(2)
equal(count("SoulCell"), 0)
assert(shows("No souls yet."), "an empty souls tab says so")
wait(4)
shot("heroes-souls_empty")
equal(helpers.sent("Warrior_develop") + helpers.sent("Warrior_up") + helpers.sent("Warrior_inherit"), 0)
