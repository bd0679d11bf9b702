-- The game's data tables. A row is keyed by the header's names, and a field that is a number reads as one.
-- Rows are shared: do not change them.
local tables = {}

local loaded, indexes = {}, {}

local function fields(line)
    local values = {}
    for field in (line .. "\t"):gmatch("(.-)\t") do
        local quoted = field:match('^"(.*)"$')
        values[#values + 1] = quoted and quoted:gsub('""', '"') or field:match("^%-?[%d.]+$") and tonumber(field) or field
    end
    return values
end

local function load(name)
    local path = (name:find("/") and name or "data/" .. name) .. ".txt.varne"
    local text = shell.decryptTable(assert(shell.readFile(shell.contentFolder, path), "no table " .. path))
    local header, rows = nil, {}
    for line in text:gmatch("[^\r\n]+") do
        if header then
            local row = {}
            for column, value in ipairs(fields(line)) do row[header[column]] = value end
            rows[#rows + 1] = row
        else
            header = fields(line)
        end
    end
    return { header = header, rows = rows }
end

-- The rows of "items" (in data/) or "platform/recharge", in order.
function tables.rows(name)
    loaded[name] = loaded[name] or load(name)
    return loaded[name].rows
end

-- The row with that value in its first column, or nil.
function tables.row(name, id)
    if not indexes[name] then
        local index = {}
        for _, row in ipairs(tables.rows(name)) do index[row[loaded[name].header[1]]] = row end
        indexes[name] = index
    end
    return indexes[name][id]
end

-- The rows that have all these values, such as { package = 4001 }.
function tables.where(name, wanted)
    return lists.filter(tables.rows(name), function(row)
        return lists.find(wanted, function(value, column) return row[column] ~= value end) == nil
    end)
end

function tables.config(key)
    return assert(tables.row("game_config", key), "no configuration value " .. key).value
end

return tables
