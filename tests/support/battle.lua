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
local kAside, kAbove, kContrast = 48, 90, 3
local kSpeck = 8 -- the size below which a number, popping up, is not read yet
local kFaint = 0.25 -- the opacity below which a number, fading, has all but gone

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
        -- A number reads while it fades in and out too, until it has all but gone; one still growing in (a speck of a
        -- few points) is read once it has.
        local box = (reading.opacity >= kFaint and reading.contrast < kContrast) and bounds{ "number", index = index }
        if box and box.width > kSpeck and box.height > kSpeck then
            error(("the number at %s reads at a contrast of %.2f against what lies behind it, at an opacity of %.2f"):format(
                describe(box), reading.contrast, reading.opacity), 2)
        end
    end
    return seen
end

-- The field as the battle's layout draws it, in design points: each side's ground from its outer edge to the strip in
-- the middle, in rows from above the buttons to below the sides' names; the scale of its places, of which a fighter
-- takes 0.8 and a boss the whole; and the width of a hit-point bar as drawn.
local kSide, kRow, kPlace, kFighter, kBar = 304, 200, 0.9, 0.8, 96
-- How much of its column or row a crowded side's widest or tallest fighter takes at the least: the rest is kept round
-- it, and for its steps back and its fall, which stay inside the window.
local kFill = 0.6

-- The part of the window that the game draws its screens in: the design area in its middle, which the border frames.
local function stage()
    local window = bounds("Game")
    return { x = window.x + (window.width - 640) / 2, y = window.y + (window.height - 960) / 2, width = 640, height = 960 }
end

-- Whether the box lies inside the area with a point to spare: bounds end at the window's edge, so a box that reaches
-- it may go on past it.
local function within(box, area)
    return box.x >= area.x + 1 and box.y >= area.y + 1 and box.x + box.width <= area.x + area.width - 1
        and box.y + box.height <= area.y + area.height - 1
end

-- The widest and tallest that each place's fighter has been drawn in the battle on show, by side and position.
local drawn = {}

-- Fails when a fighter on show, its hit-point bar, its boss's mark, its name or its numbers reach past the part of the
-- window that the game draws in, when its name lies over a hit-point bar, when a fighter is drawn smaller than the battle's
-- layout draws it while both sides have room for it, or when the two sides stand at different scales: the fighters
-- are drawn smaller only where one side's must be to stand apart and inside the window, and then that side's widest
-- takes most of its column or its tallest most of its row, and the other side stands as small. Gives how many fighters it saw; `first` at
-- the first look at a battle.
function helpers.checkFighters(first)
    if first then drawn = {} end
    local area, seen, everyBar = stage(), 0, nil
    local bars, crowded, roomy = {}, false, ""
    for side = 1, 2 do
        local columns, widest, tallest = {}, 0, 0
        for position = 1, 9 do
            local place = side .. "_" .. position
            local parts, found = {}, {}
            for _, kind in ipairs({ "figure", "bar", "mark", "number" }) do
                found[kind] = boxesOf(kind .. place)
                for _, box in ipairs(found[kind]) do parts[#parts + 1] = { kind, box } end
            end
            local name = { "RichLabel", within = "m_pUnitContainer" .. place }
            if shows(name) then
                local box = bounds(name)
                parts[#parts + 1] = { "name", box }
                everyBar = everyBar or boxesOf("bar")
                for _, bar in ipairs(everyBar) do
                    assert(not overlaps(box, bar), ("the name of the fighter at %s, at %s, lies over the hit-point bar at %s"):format(
                        place, describe(box), describe(bar)))
                end
            end
            for _, part in ipairs(parts) do
                assert(within(part[2], area), ("the %s of the fighter at %s, at %s, reaches past the window's %s"):format(
                    part[1], place, describe(part[2]), describe(area)))
            end
            local figures = found.figure
            if #figures > 0 then
                seen = seen + 1
                columns[math.floor((position - 1) / 3)] = true
                local size = drawn[place] or { width = 0, height = 0 }
                for _, figure in ipairs(figures) do
                    size.width, size.height = math.max(size.width, figure.width), math.max(size.height, figure.height)
                end
                drawn[place] = size
                widest, tallest = math.max(widest, size.width), math.max(tallest, size.height)
                for _, bar in ipairs(found.bar) do
                    bars[#bars + 1] = { place = place, width = bar.width, boss = shows("boss" .. place) }
                end
            end
        end
        local used = 0
        for _ in pairs(columns) do used = used + 1 end
        if used > 0 then
            crowded = crowded or widest >= kSide / used * kFill or tallest >= kRow * kFill
            roomy = roomy .. (", side %d's widest, %.0f, and tallest, %.0f, in columns %.0f wide and rows %.0f high"):format(
                side, widest, tallest, kSide / used, kRow)
        end
    end
    -- Both sides stand at one scale: the smaller of what each needs.
    local first
    for _, bar in ipairs(bars) do
        local design = kBar * kPlace * (bar.boss and 1 or kFighter)
        assert(bar.width <= design + 0.5, ("the fighter at %s is drawn at %.2f of its size, larger than the battle's %.2f"):format(
            bar.place, bar.width / kBar, design / kBar))
        assert(bar.width >= design - 0.5 or crowded, ("the fighter at %s is drawn at %.2f of its size, below the battle's %.2f, though both sides leave room%s"):format(
            bar.place, bar.width / kBar, design / kBar, roomy))
        local scale = bar.width / design
        first = first or { place = bar.place, scale = scale }
        assert(math.abs(scale - first.scale) * design <= 1, ("the fighter at %s stands at %.2f of the battle's size, the one at %s at %.2f"):format(
            bar.place, scale, first.place, first.scale))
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
    standing, drawn = {}, {}
    return outcome
end

-- Watches a battle that a reply started to its end effect, taps past it, and waits until the battle has gone; gives
-- "Win" or "Lose".
function helpers.playOut()
    waitFor("Battle", 10)
    standing, drawn = {}, {}
    waitUntil(function()
        if shows("BattleStart") then tap(320, 480) end
        if shows("m_pNextDialogButton") then
            helpers.checkTalk()
            tap("m_pNextDialogButton")
        end
        helpers.checkNumbers()
        helpers.checkFighters()
        return shows("Win") or shows("Lose")
    end, 120)
    local result = shows("Win") and "Win" or "Lose"
    tap(320, 480)
    waitUntil(function() return not shows("Battle") end, 20)
    return result
end

-- For the trials that play scenarios for what else they do (a child closed, a damaged file read): the battles' checks
-- of where fighters and numbers stand and how they read, which the scenarios make at every size that they play at, are
-- left out, as the shots are. Each then looks at nothing, many times cheaper.
function helpers.leaveChecksOut()
    helpers.checkNumbers = function() return 0 end
    helpers.checkFighters = function() return 0 end
    helpers.checkTalk = function() end
    require("field").checkNumbers = function() return 0 end
end

return helpers
