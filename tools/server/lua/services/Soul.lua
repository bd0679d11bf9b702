local Soul = service("Soul")

protocol.onInit(function(player, data) data.souls = heroes.souls(player) end)

function Soul.get(player)
    return { souls = heroes.souls(player) }
end

function Soul.getOne(player, args)
    return { soul = heroes.soul(player, need(tables.row("warrior_base_info", args.wid), "gone").id) }
end

-- The client makes the level-1 hero and takes the souls itself.
function Soul.recruit(player, args)
    local wid = need(tables.row("warrior_base_info", args.wid), "gone").id
    need(not player.heroes[wid], "limit")
    heroes.takeSouls(player, wid, heroes.grade(wid).recruitSouls)
    awards.grant(player, awards.WARRIOR, wid, 1)
    return { wid = wid }
end
