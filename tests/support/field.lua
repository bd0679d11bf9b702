-- What a reader of a battle needs: fighters that stand apart, floating numbers clear of faces and of each other.
local field = {}

local function inside(inner, outer)
    return inner.x >= outer.x and inner.y >= outer.y and inner.x + inner.width <= outer.x + outer.width
        and inner.y + inner.height <= outer.y + outer.height
end

local function overlaps(a, b)
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height
end

-- The fighters on show, as {name=, box=}: the box of the figure, without the name plate that it may show.
function field.fighters()
    local found = {}
    for side = 1, 2 do
        for position = 1, 9 do
            local name = "m_pUnitContainer" .. side .. "_" .. position
            local figure = "figure" .. side .. "_" .. position
            local box = shows(figure) and bounds(figure) or shows(name) and bounds(name)
            if box and box.width > 1 then found[#found + 1] = { name = name, box = box } end -- an empty place is a dot
        end
    end
    return found
end

-- Fails when a fighter's figure reaches into another's.
function field.checkApart()
    local fighters = field.fighters()
    for i = 1, #fighters do
        for j = i + 1, #fighters do
            assert(not overlaps(fighters[i].box, fighters[j].box),
                fighters[i].name .. " and " .. fighters[j].name .. " cover each other")
        end
    end
    return #fighters
end

-- The faces of the fighters on show: the upper half of each.
function field.faces()
    local faces = {}
    for _, fighter in ipairs(field.fighters()) do
        local box = fighter.box
        faces[#faces + 1] = { name = "the face of " .. fighter.name, x = box.x, y = box.y + box.height / 2, width = box.width, height = box.height / 2 }
    end
    return faces
end

-- The name plates shown over the fighters now, each as the box of its name and the backdrop behind it; fails when a
-- name spills past its backdrop.
function field.plates()
    local plates = {}
    for _, fighter in ipairs(field.fighters()) do
        local name, backdrop = { "RichLabel", within = fighter.name }, { "plate", within = fighter.name }
        if shows(name) then
            local box = bounds(name)
            if shows(backdrop) then
                local behind = bounds(backdrop)
                assert(inside(box, behind), ("the name over %s, %.0f wide, spills past its plate, %.0f wide"):format(
                    fighter.name, box.width, behind.width))
                local right, top = math.max(box.x + box.width, behind.x + behind.width), math.max(box.y + box.height, behind.y + behind.height)
                box.x, box.y = math.min(box.x, behind.x), math.min(box.y, behind.y)
                box.width, box.height = right - box.x, top - box.y
            end
            box.name = "the name plate of " .. fighter.name
            plates[#plates + 1] = box
        end
    end
    return plates
end

-- Fails when two name plates on show run into each other; gives how many there are.
function field.checkPlates()
    local plates = field.plates()
    for i = 1, #plates do
        for j = i + 1, #plates do
            local one, other = plates[i], plates[j]
            assert(not overlaps(one, other), ("%s at %.0f, %.0f wide, runs into %s at %.0f, %.0f wide"):format(
                one.name, one.x, one.width, other.name, other.x, other.width))
        end
    end
    return #plates
end

-- Fails when a floating number covers one of `faces`, a name plate, a side's name or power bar, the stage's name or
-- another number; gives how many it saw.
function field.checkNumbers(faces)
    local numbers = {}
    for _, kind in ipairs({ "ordinary", "crit" }) do
        for index = 1, count{ kind, within = "m_pNumLayer" } do
            local box = bounds{ kind, within = "m_pNumLayer", index = index }
            if box.width > 1 then numbers[#numbers + 1] = box end -- one without a text is a dot
        end
    end
    local covered = {}
    for _, face in ipairs(faces) do covered[#covered + 1] = face end
    for _, plate in ipairs(field.plates()) do covered[#covered + 1] = plate end
    -- The sides' names, power bars and golems at the top, and the stage's name.
    local stage = { "NineSlice", within = "m_pSceneNode" }
    local headers = { "m_pNameLeft", "m_pNameRight", "m_PowerLeft", "m_PowerRight", "m_pGundamBorderLeft",
        "m_pGundamBorderRight", stage }
    for _, header in ipairs(headers) do
        if shows(header) then
            local box = bounds(header)
            box.name = header == stage and "the stage's name" or header
            covered[#covered + 1] = box
        end
    end
    for i, number in ipairs(numbers) do
        for _, face in ipairs(covered) do
            assert(not overlaps(number, face), ("a number at %.0f,%.0f, %.0fx%.0f, lands on %s at %.0f,%.0f, %.0fx%.0f"):format(number.x, number.y, number.width, number.height, face.name, face.x, face.y, face.width, face.height))
        end
        for j = i + 1, #numbers do
            assert(not overlaps(number, numbers[j]), ("numbers at %.0f,%.0f, %.0fx%.0f, and %.0f,%.0f, %.0fx%.0f, cover each other"):format(
                number.x, number.y, number.width, number.height, numbers[j].x, numbers[j].y, numbers[j].width,
                numbers[j].height))
        end
    end
    return #numbers
end

-- The battle's labels and the panels that hold them: the stage's name, the speed switch's marks.
local labels = {
    { "m_pSceneName", { "NineSlice", within = "m_pSceneNode" } },
    { "m_p1xLabel", "m_px" }, { "m_p2xLabel", "m_px" }, { "m_p3xLabel", "m_px" },
}

-- Fails when a label on show reaches out of its panel; gives how many it saw.
function field.checkLabels()
    local seen = 0
    for _, pair in ipairs(labels) do
        local label, panel = pair[1], pair[2]
        if shows(label) then
            local inner, outer = bounds(label), bounds(panel)
            assert(inside(inner, outer),
                ("%s at %.0f,%.0f, %.0fx%.0f, reaches out of its panel at %.0f,%.0f, %.0fx%.0f"):format(label, inner.x,
                    inner.y, inner.width, inner.height, outer.x, outer.y, outer.width, outer.height))
            seen = seen + 1
        end
    end
    return seen
end

-- The band on which each cover writes a skill's name, and the class of its letters.
local covers = {
    SkillCoverOne = { band = "bg", letter = "DSprite" },
    SkillCoverTwo = { band = "bgtop", letter = "DSprite" },
    SkillCoverThree = { band = "band", letter = "DSprite" },
    SkillCoverUnit = { band = "panel", letter = "DSprite" },
    SkillCoverGundam = { band = "band", letter = "Sprite" },
}
local standing = {} -- where each band was at the last look

-- Fails when a letter of a skill's name on a cover reaches out of the cover's band, as long as the band stands still
-- (it comes and goes with the cover's own movement). Gives the covers seen, as {kind=, letters=, lines=, across=}, with
-- the fewest letters that a line of it holds.
function field.checkCoverNames()
    local seen = {}
    for kind, cover in pairs(covers) do
        for index = 1, count(kind) do
            local where = { kind, index = index }
            local band = shows{ cover.band, within = where } and bounds{ cover.band, within = where }
            local key = kind .. index
            local last = standing[key]
            standing[key] = band
            local steady = band and last and band.x == last.x and band.y == last.y and band.width == last.width
                and band.height == last.height
            local letters = { cover.letter, within = { "letters", within = where } }
            if steady and shows(letters) then
                local lines = {} -- the letters on each line, by its middle
                for i = 1, count(letters) do
                    local box = bounds{ cover.letter, within = { "letters", within = where }, index = i }
                    assert(inside(box, band), ("a letter of %s at %.0f,%.0f, %.0fx%.0f, reaches out of its band at %.0f,%.0f, %.0fx%.0f"):format(
                        kind, box.x, box.y, box.width, box.height, band.x, band.y, band.width, band.height))
                    local y = math.floor(box.y + box.height / 2 + 0.5)
                    lines[y] = (lines[y] or 0) + 1
                end
                local down, across = 0, math.huge
                for _, letters in pairs(lines) do
                    down = down + 1
                    across = math.min(across, letters)
                end
                seen[#seen + 1] = { kind = kind, letters = count(letters), lines = down, across = across }
            end
        end
    end
    return seen
end

return field
