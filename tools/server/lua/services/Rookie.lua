local Rookie = service("Rookie")

-- The id of the last completed step. One that the table lacks means that the tutorial is over.
local OVER = 65535

players.share("rookie", function(rookie, player) rookie.lastStep = player.veteran and OVER or 0 end)

function Rookie.get(player)
    return { lastStep = player.rookie.lastStep }
end

function Rookie.finish(player, args)
    local step = need(tables.row("tutorial", args.id))
    player.rookie.lastStep = math.max(player.rookie.lastStep, step.id)
    return {}
end
