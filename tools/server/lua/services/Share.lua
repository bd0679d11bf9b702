-- The first few shares of each day earn a gift.
local Activity = service("Activity")

local GIFT_POINTS = 10

players.share("sharing", function(sharing) sharing.times = 0 end)
players.onNewDay(function(player) player.sharing.times = 0 end)
protocol.onInit(function(player, data) data.sharedTimes = player.sharing.times end)

function Activity.share(player, args)
    need(args.sign == shell.md5(("%d%d%s"):format(player.uid, uint(args.ts), shell.shareSalt)))
    need(player.sharing.times < tables.config("MAX_SHARE_TIMES"), "attempts")
    player.sharing.times = player.sharing.times + 1
    return { drops = awards.grant(player, awards.POINT, 0, GIFT_POINTS) }
end
