-- The view of a destiny of any hero, kept between openings: a second destiny opens without the level-up burst that
-- the first one's level would set off, and after a feed the list starts again at its first hero.
local tabs = require("tabs")
login("Warden Tes")
navigate(NAV.Destiny)
tabs.tap(2)
tap{"touchItem", index = 1}
waitFor("DestinyInfoViewAny")
equal(text{"m_pLevel", within = "DestinyInfoViewAny"}, "13")
local whole = bounds{"DestinyWarriorHead", index = 1}.width
back()
tap{"touchItem", index = 2}
waitFor("DestinyInfoViewAny")
equal(text{"m_pLevel", within = "DestinyInfoViewAny"}, "9")
equal(count{"sp::Armature", within = "m_pFullEffect"}, 0)
back()

-- The last hero of the list, fed.
tap{"touchItem", index = 3}
waitFor("DestinyInfoViewAny")
local list = bounds("m_pListContainer")
local y = list.y + list.height / 2
for _ = 1, 6 do drag(list.x + list.width - 20, y, list.x + 40, y) end
wait(1)
assert(bounds{"DestinyWarriorHead", index = 1}.width < whole, "the list is at its end")
tap{"DestinyWarriorHead", index = count("DestinyWarriorHead")}
if shows("DMessageBox") then tap{"OK", within = "DMessageBox"} end
tap("m_pSubmit")
waitUntil(function() return not shows("DestinyInfoViewAny") end)
tap{"touchItem", index = 3}
waitFor("DestinyInfoViewAny")
equal(bounds{"DestinyWarriorHead", index = 1}.width, whole)
