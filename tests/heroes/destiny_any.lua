-- A destiny of any hero: the live preview of the level a choice reaches, the reset, the feed, and the stat bonus.
local tabs = require("tabs")
login("Warden Tes")

-- Every hero carries the destinies' bonus in its hit points.
local function kaelsHitPoints()
    navigate(NAV.Warrior)
    tap{"m_pAvatarButton", near = "Kael Emberblade"}
    waitFor("WarriorInfoView")
    return tonumber(text{"m_pHp", within = "WarriorInfoView"})
end
local hitPoints = kaelsHitPoints()

navigate(NAV.Destiny)
tabs.tap(2)
equal(text{"m_pLevel", index = 1}, "13")
equal(text{"m_pProperty", index = 1}, "+636")
shot("destiny-any")

tap{"touchItem", index = 1}
waitFor("DestinyInfoViewAny")
local function level() return text{"m_pLevel", within = "DestinyInfoViewAny"} end
equal(level(), "13")
assert(not enabled("m_pSubmit") and not enabled("m_pGiveup"), "nothing chosen, nothing to send")

-- Tam, a trained hero worth five souls, asks first; reset forgets him.
tap{"Tam Reedcutter", index = 1}
tap{"OK", within = "DMessageBox"}
equal(level(), "13")
assert(enabled("m_pSubmit") and enabled("m_pGiveup"), "a choice can be fed or reset")
tap("m_pGiveup")
assert(not enabled("m_pSubmit"), "reset forgets the choice")
equal(text{"m_pCount", within = "DestinyWarriorHead", index = 1}, "1")

-- Tam's thirty souls, one each, are held down to the last; Borin's, two each, carry the preview over a level.
hold({"Tam Reedcutter", index = 2}, 2)
equal(level(), "13")
local list = bounds("m_pListContainer")
local y = list.y + list.height / 2
for _ = 1, 6 do
    if shows("Borin Stonehelm") then break end
    drag(list.x + list.width - 20, y, list.x + 40, y)
end
hold({"Borin Stonehelm", index = count("Borin Stonehelm")}, 2)
equal(level(), "14")
shot("destiny-any-preview")

-- Fed, the destiny rises and every hero's hit points with it.
tap("m_pSubmit")
local fed = lastRequest("Destiny_improve")
equal(fed.id, 1)
equal(#fed.warriors, 0)
equal(fed.souls[1].wid, 101)
equal(fed.souls[1].num, 30)
equal(fed.souls[2].wid, 202)
equal(fed.souls[2].num, 25)
waitUntil(function() return not shows("DestinyInfoViewAny") end)
equal(server.control("player").destinies[1].level, 13)
equal(text{"m_pLevel", index = 1}, "14")
equal(text{"m_pProperty", index = 1}, "+708")
equal(kaelsHitPoints(), hitPoints + 708 - 636)
