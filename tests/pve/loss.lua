-- A new player let into the third chapter loses its first battle; the loss screen's hints lead back to earlier stages
-- and to other screens, and a lost battle is fought again on the next run.
local battle = require("battle")
local pve = require("pve")
login("Greenhorn")
require("tutorial").finish()
-- A level well above the heroes', so that the walks raise no level.
server.control("player", { user = { mid = 206, lv = 30, exp = 0 } })
post("logout Succeed")
login("Greenhorn")
navigate(NAV.Pve)
equal(text("m_ChapterName"), "The Drowned Barrows") -- the newest chapter opens at once
equal(text("m_mapName"), "1. Sunken Causeway")
tap("onExplore")

-- Walks, then the battle, which the line-up of level 1 heroes cannot win.
local function loseBattle()
    for _ = 1, 5 do
        tap("onTouchExplore")
        wait(5)
        if shows("Battle") then break end
    end
    battle.checkFighters(true)
    waitUntil(function()
        battle.checkFighters()
        if shows("BattleStart") then tap(320, 480) end
        if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
        return shows("Win") or shows("Lose")
    end, 120)
    assert(shows("Lose"), "the battle is lost")
    tap(320, 480)
    waitFor("m_pButtonNormal")
end
loseBattle()
equal(server.control("player").campaign.stages["301"].score, 0)
assert(not shows("m_pStar1"), "a loss shows no stars")
equal(text("m_pLabelNormal"), "Win earlier stages again to level up your heroes.")
-- The other hint is one of those open at the player's level, and names the screen it leads to.
local screens = {
    ["Rare heroes answer a gem summons."] = "Summon",
    ["Chests in the shop hold fine equipment."] = "Mall",
    ["Fulfil a destiny to strengthen every hero."] = "Destiny",
    ["Pills from the furnace toughen your heroes."] = "Alchemy",
}
local higher = text("m_pLabelGreat")
assert(screens[higher], higher)
shot("pve-loss")

-- The level hint goes back to the stage list, and the very next run is that battle again.
tap("m_pButtonNormal")
waitFor("MapView")
equal(text{"m_mapName", index = 1}, "1. Sunken Causeway")
tap("onExplore")
local runs = pve.sent("Explore_exec")
loseBattle()
equal(pve.sent("Explore_exec"), runs + 1)

-- The other hint, drawn anew for this loss, leaves the battle for its screen.
higher = text("m_pLabelGreat")
tap("m_pButtonGreat")
wait(1)
assert(not shows("Battle"), "the hint left the battle")
equal(screen(), screens[higher])
