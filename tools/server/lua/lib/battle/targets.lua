-- Whom an action reaches. Positions 1-3 are the front row, 4-6 the middle and 7-9 the back; a column runs through all three.
local targets = { ONE = 1 }

local function row(unit) return math.ceil(unit.position / 3) end
local function column(unit) return (unit.position - 1) % 3 end

local function sharing(units, measure, model)
    return lists.filter(units, function(unit) return measure(unit) == measure(model) end)
end

local function least(units, measure)
    local best = units[1]
    for _, unit in ipairs(units) do
        if measure(unit) < measure(best) then best = unit end
    end
    return best
end

-- The foremost enemy, and of those the one straight ahead.
local function facing(actor, enemies)
    return least(enemies, function(unit) return 2 * row(unit) + (column(unit) == column(actor) and 0 or 1) end)
end

-- By the ids of "skill_zone".
local ZONES = {
    function(actor, enemies) return { facing(actor, enemies) } end,
    function(actor, enemies) return sharing(enemies, row, facing(actor, enemies)) end,
    function(actor, enemies) return sharing(enemies, column, facing(actor, enemies)) end,
    function(_, enemies) return sharing(enemies, row, least(enemies, function(unit) return -row(unit) end)) end,
    function(_, enemies) return enemies end,
    function(_, _, allies) return { least(allies, function(unit) return unit.left / unit.max_hp end) } end,
    function(_, _, allies) return allies end,
}

function targets.pick(zone, actor, enemies, allies)
    return ZONES[zone](actor, enemies, allies)
end

return targets
