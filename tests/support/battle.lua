-- Starting battles that the local server fights, as a battle reply brings them.
local helpers = {}

-- Strong monsters, so that the fight lasts; the boss speaks at half its hit points.
helpers.strong = {
    { id = 709, level = 60, strength = 60, position = 1 },
    { id = 705, level = 60, strength = 60, position = 2 },
    { id = 702, level = 60, strength = 80, position = 5, boss = true, dialog = 1 },
    { id = 704, level = 60, strength = 60, position = 3 },
}

-- Fights the player's line-up, hands the record to the game and starts its replay; gives the server's outcome.
function helpers.start(setup, skipType)
    local outcome = server.control("battle", setup)
    server.next("Explore_exec", { body = { code = "0000", data = {}, ts = 0 }, battle = outcome.record })
    request("Explore", "exec", { mid = setup.map or 101 }, true)
    post("start battle", skipType or 0)
    return outcome
end

-- Watches a battle that a reply started to its end effect, taps past it, and waits until the battle has gone; gives
-- "Win" or "Lose".
function helpers.playOut()
    waitFor("Battle", 10)
    waitUntil(function()
        if shows("BattleStart") then tap(320, 480) end
        if shows("m_pNextDialogButton") then tap("m_pNextDialogButton") end
        return shows("Win") or shows("Lose")
    end, 120)
    local result = shows("Win") and "Win" or "Lose"
    tap(320, 480)
    waitUntil(function() return not shows("Battle") end, 20)
    return result
end

return helpers
