-- `player.title` is the "title" member of a reply.
players.share("title", function(title, player)
    title.title, title.honor = player.veteran and 7 or 1, player.veteran and 2450 or 0
    title.dailyRewardTs, title.titleRewards = 0, player.veteran and { 2, 3, 4 } or {}
end)

protocol.onInit(function(player, data) data.title = player.title end)
