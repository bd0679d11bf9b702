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
