-- `player.positions` lists the line-up's positions as the protocol has them; `player.engineers` holds hero ids by
-- position. Gear is worn by a position's id, which stays with its hero when slots are exchanged.
local lineUp = { LEADER = 2 }

local FIRST_ID = 100
-- By slot; the first one leads.
local NEW = { 104, 201 }
local VETERAN = { 303, 404, 402, 301, 401, 302, 304, 405, 307 }
local VETERAN_ENGINEERS = { 305, 308, 202 }

-- The id of the position that starts out in that slot.
function lineUp.startingId(slot)
    return FIRST_ID + slot
end

function lineUp.isOpen(player, position)
    return position.pstatus == lineUp.LEADER or player.user.lv >= tables.where("formation_unlock", { slot = position.pid })[1].level
end

-- The "formations" member of a reply.
function lineUp.records(player)
    return lists.map(player.positions, function(position)
        local record = lists.copy(position)
        if record.pstatus ~= lineUp.LEADER then record.pstatus = lineUp.isOpen(player, position) and 1 or 0 end
        return record
    end)
end

-- The "gundamFormation" member of a reply.
function lineUp.engineers(player)
    local masters = json.object()
    for pos, wid in pairs(player.engineers) do masters[tostring(pos)] = wid end
    local fighting = lists.find(player.gundams, function(gundam) return gundam.infor end)
    return { masters = masters, gundamId = fighting and fighting.id or 0 }
end

-- The open positions that hold a hero, in slot order.
function lineUp.manned(player)
    local positions = lists.filter(player.positions, function(position) return position.wid ~= 0 and lineUp.isOpen(player, position) end)
    table.sort(positions, function(a, b) return a.pid < b.pid end)
    return positions
end

-- The leader's hero id.
function lineUp.leader(player)
    return lists.find(player.positions, function(position) return position.pstatus == lineUp.LEADER end).wid
end

-- Battle experience for every hero of the line-up.
function lineUp.addExp(player, exp)
    for _, position in ipairs(lineUp.manned(player)) do heroes.addExp(player.heroes[position.wid], exp) end
end

players.share("positions", function(positions, player)
    local wids = player.veteran and VETERAN or NEW
    for slot in ipairs(tables.rows("formation_unlock")) do
        positions[slot] = { id = lineUp.startingId(slot), pid = slot, wid = wids[slot] or 0, pstatus = slot == 1 and lineUp.LEADER or 1 }
    end
end)

players.share("engineers", function(engineers, player)
    for pos, wid in ipairs(player.veteran and VETERAN_ENGINEERS or {}) do engineers[pos] = wid end
end)

return lineUp
