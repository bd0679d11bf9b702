-- A new player let into the third chapter loses its first battle; the loss screen's hints lead back to earlier stages
-- and to the summons or the shop, and a lost battle is fought again on the next run.
login("Greenhorn")
require("tutorial").finish()
server.control("player", { user = { mid = 206 } })
post("logout Succeed")
login("Greenhorn")
navigate(NAV.Pve)
equal(text("m_ChapterName"), "The Drowned Barrows") -- the newest chapter opens at once
equal(text("m_mapName"), "1.Sunken Causeway")
tap("onExplore")

-- Walks, then the battle, which the level 1 line-up cannot win.
local function loseBattle()
    for _ = 1, 5 do
        tap("onTouchExplore")
        wait(5)
        if shows("Battle") then break end
    end
    waitUntil(function()
        if shows("BattleStart") then tap(320, 480) end
        if shows("nextDialog") then tap("nextDialog") end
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
local higher = text("m_pLabelGreat")
assert(higher == "Rare heroes answer a gem summons." or higher == "Chests in the shop hold fine equipment.", higher)
shot("/tmp/campaign-loss.png")

-- The level hint goes back to the stage list, the lost stage marked, and the next run is that battle again.
tap("m_pButtonNormal")
waitFor("MapView")
equal(text{"m_mapName", index = 1}, "1.Sunken Causeway")
tap("onExplore")
loseBattle()

-- The other hint leaves the battle for the screen it names, the summons or the shop, which are not built yet.
tap("m_pButtonGreat")
wait(1)
assert(not shows("Battle"), "the hint left the battle")
local opened = text("NotAvailableView")
assert(opened:find("^" .. (higher:find("summons") and "Summon" or "Shop") .. " "), opened)
