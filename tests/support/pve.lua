-- What the scenarios of the campaign share.
local awards = require("awards")
local pve = {}

-- A new player, past the greeting, on the campaign screen.
function pve.start(name)
    local tutorial = require("tutorial")
    login(name)
    tutorial.finish()
    navigate(NAV.Pve)
end

-- Plays the battle under way, whose fighters stand apart and whose numbers keep clear, to its end effect, and leaves its
-- result screen by "Continue", after `onResult(won)` when given, unless that has left it already and says so. Gives whether
-- the battle was won.
function pve.fight(onResult)
    local field, battle = require("field"), require("battle")
    field.checkApart()
    field.checkLabels()
    battle.checkFighters(true)
    local faces = field.faces()
    waitUntil(function()
        field.checkNumbers(faces)
        battle.checkFighters()
        if shows("BattleStart") then tap(320, 480) end
        if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
        return shows("Win") or shows("Lose")
    end, 120)
    local won = shows("Win")
    tap(320, 480)
    waitFor("m_pQuit")
    if onResult and onResult(won) then return won end
    tap("m_pQuit")
    wait(1)
    return won
end

-- One run of the stage on show, by its explore button, and the effects that follow it, a battle among them, which is
-- read as soon as it shows, before anyone moves. Gives whether a battle was won, or nil without one.
function pve.explore(onResult)
    tap("onTouchExplore")
    local won
    for _ = 1, 50 do
        if shows("Battle") then
            won = pve.fight(onResult)
            break
        end
        wait(0.1)
    end
    pve.closePopups()
    return won
end

-- Closes the awards and level-ups that a run brought, and the tutorial hints that a new level offers; a level that
-- opens a position leads to the line-up, and back.
function pve.closePopups()
    awards.take()
    while shows("UserLevelup") do
        local leaves = shows("onNavBut")
        tap(leaves and "onNavBut" or "onConfirmBut")
        if leaves then navigate(NAV.Pve) end
        awards.take()
    end
    if shows("StepPrompt") then tap{"closeCallBack", within = "StepPrompt"} end
end

-- A story battle, which ends without a result screen; its name plates hold their names.
function pve.watchStory()
    local field, battle = require("field"), require("battle")
    local next = { "m_pNextDialogButton", within = "Battle" }
    battle.checkFighters(true)
    waitUntil(function()
        field.checkPlates()
        battle.checkFighters()
        if shows(next) then tap(next) end
        return not shows("Battle")
    end, 120)
end

-- Runs the newest stage until the story battle, the story or the chapter list comes; returns the number of runs.
function pve.playChapter(limit)
    for run = 1, limit do
        if shows("Battle") or shows("m_pNextDialogButton") or shows("ChapterView") then return run - 1 end
        if shows("onTouchExplore") then
            pve.explore()
        else
            tap("onExplore")
        end
    end
    error("the chapter did not end within " .. limit .. " runs")
end

-- Fails unless the heads of a result screen's line-up are drawn large enough to read.
function pve.checkHeads()
    local name = bounds{"m_pWarriorName", index = 1}
    assert(name.height >= 20, "the heads' names stand " .. name.height .. " points high")
end

-- How often that request has been sent.
function pve.sent(name)
    local times = 0
    for _, request in ipairs(requests()) do times = times + (request.name == name and 1 or 0) end
    return times
end

return pve
