local Formation = service("Formation")

local function addLineUps(player, data)
    data.formations, data.gundamFormation = lineUp.records(player), lineUp.engineers(player)
    return data
end

protocol.onInit(addLineUps)

function Formation.get(player)
    return addLineUps(player, {})
end
