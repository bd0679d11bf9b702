-- What a reader of a battle needs: fighters that stand apart.
local field = {}

local function overlaps(a, b)
    return a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height
end

-- The fighters on show, as {name=, box=}.
function field.fighters()
    local found = {}
    for side = 1, 2 do
        for position = 1, 9 do
            local name = "m_pUnitContainer" .. side .. "_" .. position
            local box = shows(name) and bounds(name)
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

return field
