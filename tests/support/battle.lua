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

return helpers
