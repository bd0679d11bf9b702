-- The result screen's Replay plays the same record again, from its start effect and dialogue, without asking the
-- server; Continue then goes on to the next stage.
local battle = require("battle")
local pve = require("pve")
pve.start("Encore")
tap("onExplore")
pve.explore()
tap("onTouchExplore")
waitFor("Battle", 5)

local function playToEnd()
    local lines = {}
    battle.checkFighters(true)
    waitUntil(function()
        battle.checkFighters()
        if shows("BattleStart") then tap(320, 480) end
        if shows("m_pNextDialogButton") then
            lines[#lines + 1] = text("StoryTalk")
            tap("m_pNextDialogButton")
        end
        return shows("Win") or shows("Lose")
    end, 120)
    assert(shows("Win"), "the first stage is won")
    tap(320, 480)
    waitFor("m_pReplay")
    return lines, text("m_pWarriors")
end
local lines, gains = playToEnd()
assert(#lines > 0, "the stage has its dialogue")
local runs, gold = pve.sent("Explore_exec"), server.control("player").user.coin

tap("m_pReplay")
waitFor("BattleStart", 10)
assert(not shows("m_pReplay"), "the result screen is gone")
local again, gainsAgain = playToEnd()
equal(table.concat(again, "|"), table.concat(lines, "|"))
equal(gainsAgain, gains)
equal(pve.sent("Explore_exec"), runs)
equal(server.control("player").user.coin, gold)

tap("m_pQuit")
waitFor("MapView")
equal(text{"m_mapName", index = 1}, "2. Cutpurse Lane")
