local Alchemy = service("Alchemy")

local function addState(player, data)
    data.alchemy = { lastId = player.furnace.lastId, stage = player.furnace.stage }
    data.alchemyPills, data.chiNum = lists.values(player.pills), player.furnace.chi
    return data
end

protocol.onInit(addState)

function Alchemy.getAlchemy(player)
    return addState(player, {})
end

local ANY_TYPE_BOX = 4

-- Puts a pill in one of a manned position's four boxes; the first three take only their own type. The pill that
-- the box held goes back to the bag.
function Alchemy.equipAlchemyPill(player, args)
    local position = need(lists.find(player.positions, function(position) return position.id == uint(args.fid) end))
    need(position.wid ~= 0 and lineUp.isOpen(player, position))
    local box = uint(args.pos, 1, ANY_TYPE_BOX)
    local pill, row = gear.owned(player, "pills", args.aid)
    need(box == ANY_TYPE_BOX or row.type == box)
    for _, held in pairs(player.pills) do
        if held.pid == position.id and held.pos == box then held.pid, held.pos = 0, 0 end
    end
    pill.pid, pill.pos = position.id, box
    return { alchemyPills = lists.values(player.pills) }
end
