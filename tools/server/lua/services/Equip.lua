local Equip = service("Equip")

protocol.onInit(function(player, data) data.equips = lists.values(player.equips) end)

function Equip.getEquips(player)
    return { equips = lists.values(player.equips) }
end

function Equip.getEquip(player, args)
    return { equip = (gear.owned(player, "equips", args.id)) }
end
