local Soul = service("Soul")

protocol.onInit(function(player, data) data.souls = heroes.souls(player) end)

function Soul.get(player)
    return { souls = heroes.souls(player) }
end

function Soul.getOne(player, args)
    return { soul = heroes.soul(player, need(tables.row("warrior_base_info", args.wid), "gone").id) }
end
