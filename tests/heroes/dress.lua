-- Dresses: taking one off and putting it back on, buying one for gems, and wearing an owned one by a tap.
local helpers = require("login")
login("Warden")
navigate(NAV.Warrior)
tap{ "m_pAvatarButton", near = "Kael Emberblade" }
waitFor("WarriorInfoView")
tap("m_pDress2")
waitFor("DressChange")
equal(count("DressViewCell"), 2) -- the one he wears, and the one for sale
assert(shows("m_pShowDress"))
wait(1)
shot("heroes-dress")

local function dressId() return helpers.player().heroes["301"].dressId end
tap("onSelectClick")
equal(lastRequest("Warrior_setDress").dressId, 0)
equal(dressId(), 0)
tap("onSelectClick")
equal(lastRequest("Warrior_setDress").dressId, 501)
equal(dressId(), 501)

-- Touching the dress he wears sends nothing; the one for sale asks before it is bought, and is then worn.
local sent = helpers.sent("Warrior_setDress")
tap("Beacon Regalia")
equal(helpers.sent("Warrior_setDress"), sent)
local gems = helpers.player().user.point
tap("Ashen Wanderer")
waitFor{ containing = "Buy this outfit for 1200 gems?" }
tap{ "Cancel", within = "DMessageBox" }
equal(helpers.sent("Mall_buy"), 0)
tap("Ashen Wanderer")
tap{ "OK", within = "DMessageBox" }
equal(helpers.sent("Mall_buy"), 1)
equal(require("awards").take(), 1)
equal(helpers.player().user.point, gems - 1200)
equal(dressId(), 502)
shot("heroes-dress-bought")

-- An owned dress is worn by a touch.
tap("Beacon Regalia")
equal(lastRequest("Warrior_setDress").dressId, 501)
equal(dressId(), 501)
back()
assert(shows("WarriorInfoView"), "the back key returns to the details")
back()
assert(not shows("WarriorInfoView"))
