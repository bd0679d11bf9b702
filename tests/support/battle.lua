-- Starting battles that the local server fights, as a battle reply brings them.
local helpers = {}

-- Strong monsters, so that the fight lasts; the boss speaks at half its hit points.
helpers.strong = {
    { id = 709, level = 60, strength = 60, position = 1 },
    { id = 705, level = 60, strength = 60, position = 2 },
    { id = 702, level = 60, strength = 80, position = 5, boss = true, dialog = 1 },
    { id = 704, level = 60, strength = 60, position = 3 },
}

local function overlaps(a, b)
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height
end

local function describe(box)
    return ("%.0f,%.0f, %.0fx%.0f"):format(box.x, box.y, box.width, box.height)
end

local function boxesOf(name)
    local boxes = {}
    for index = 1, count(name) do
        local box = bounds{ name, index = index }
        if box.width > 1 then boxes[#boxes + 1] = box end -- one without a text is a dot
    end
    return boxes
end

-- How far a number's middle may lie beside its fighter's hit-point bar, and its foot above the fighter's head, in
-- design points; the least contrast ratio at which a number reads.
local kAside, kAbove, kContrast = 40, 90, 3

-- The tallest that each place's fighter has stood in the battle on show, by side and position: "2_5".
local standing = {}

-- Fails when a floating number on show lands away from the fighter it belongs to, over a hit-point bar, or too faint
-- to read against what lies behind it; gives how many numbers it saw.
function helpers.checkNumbers()
    -- The bars are looked up only where a number is on show: a battle's check runs every tenth of a second.
    local any, bars = count("number") > 0, nil
    local seen = 0
    for side = 1, 2 do
        for position = 1, 9 do
            local place = side .. "_" .. position
            -- A fighter stoops as it is hit, but its numbers rise from where its head stands.
            for _, figure in ipairs(boxesOf("figure" .. place)) do
                standing[place] = math.max(standing[place] or 0, figure.height)
            end
            local numbers = any and boxesOf("number" .. place) or {}
            local own = #numbers > 0 and boxesOf("bar" .. place) or {}
            if #numbers > 0 then bars = bars or boxesOf("bar") end
            for _, number in ipairs(numbers) do
                seen = seen + 1
                local middle, near = number.x + number.width / 2, false
                for _, bar in ipairs(own) do
                    near = near or (middle >= bar.x - kAside and middle <= bar.x + bar.width + kAside
                        and number.y >= bar.y and number.y <= bar.y + (standing[place] or 0) + kAbove)
                end
                assert(near, ("a number of the fighter at %s lands at %s, away from it%s"):format(place,
                    describe(number), own[1] and " (its bar at " .. describe(own[1]) .. ")" or ""))
                for _, bar in ipairs(bars) do
                    assert(not overlaps(number, bar), ("a number of the fighter at %s at %s lies over the hit-point bar at %s"):format(
                        place, describe(number), describe(bar)))
                end
            end
        end
    end
    if seen == 0 then return 0 end
    for index, reading in ipairs(readable("number")) do
        -- One that is still fading in is read once it has.
        local box = (reading.opacity >= 0.99 and reading.contrast < kContrast) and bounds{ "number", index = index }
        if box and box.width > 1 then
            error(("the number at %s reads at a contrast of %.2f against what lies behind it"):format(describe(box),
                reading.contrast), 2)
        end
    end
    return seen
end

-- Fails when the story's talk box, with its speaker's portrait, covers a fighter on the field or the battle's own
-- buttons, or when the portrait stands out of the box.
function helpers.checkTalk()
    if not shows("StoryTalk") then return end
    local talk = bounds("StoryTalk")
    local band = bounds("m_pNextDialogButton")
    for _, holder in ipairs({ "m_pContainerLeft", "m_pContainerRight" }) do
        local portrait = bounds(holder)
        assert(portrait.width <= 1 or portrait.y >= band.y and portrait.y + portrait.height <= band.y + band.height,
            ("the speaker's portrait at %s stands out of the talk box at %s"):format(describe(portrait), describe(band)))
    end
    for _, button in ipairs({ "toggleSpeed", "skipBattle" }) do
        if shows(button) then
            assert(not overlaps(talk, bounds(button)), ("the talk box at %s covers the button %s at %s"):format(
                describe(talk), button, describe(bounds(button))))
        end
    end
    for side = 1, 2 do
        for position = 1, 9 do
            for _, figure in ipairs(boxesOf("figure" .. side .. "_" .. position)) do
                assert(not overlaps(talk, figure), ("the talk box at %s covers the fighter at %d_%d, %s"):format(
                    describe(talk), side, position, describe(figure)))
            end
        end
    end
end

-- Fights the player's line-up, hands the record to the game and starts its replay; gives the server's outcome.
function helpers.start(setup, skipType)
    local outcome = server.control("battle", setup)
    server.next("Explore_exec", { body = { code = "0000", data = {}, ts = 0 }, battle = outcome.record })
    request("Explore", "exec", { mid = setup.map or 101 }, true)
    post("start battle", skipType or 0)
    standing = {}
    return outcome
end

-- Watches a battle that a reply started to its end effect, taps past it, and waits until the battle has gone; gives
-- "Win" or "Lose".
function helpers.playOut()
    waitFor("Battle", 10)
    standing = {}
    waitUntil(function()
        if shows("BattleStart") then tap(320, 480) end
        if shows("m_pNextDialogButton") then
            helpers.checkTalk()
            tap("m_pNextDialogButton")
        end
        helpers.checkNumbers()
        return shows("Win") or shows("Lose")
    end, 120)
    local result = shows("Win") and "Win" or "Lose"
    tap(320, 480)
    waitUntil(function() return not shows("Battle") end, 20)
    return result
end

return helpers
