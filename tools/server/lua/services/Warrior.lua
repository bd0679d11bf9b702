local Warrior = service("Warrior")

protocol.onInit(function(player, data)
    data.warriors = heroes.records(player)
    data.dresses = lists.map(player.dresses, function(level, id) return { id = id, lv = level } end)
end)

function Warrior.get(player)
    return { warriors = heroes.records(player) }
end

function Warrior.getOne(player, args)
    return { warrior = heroes.record(heroes.owned(player, args.wid)) }
end

function Warrior.setDress(player, args)
    local hero, id = heroes.owned(player, args.wid), uint(args.dressId)
    need(id == 0 or player.dresses[id] and tables.row("dress", id).warrior == hero.wid)
    hero.dressId = id
    return { warrior = heroes.record(hero) }
end
