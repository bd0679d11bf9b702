-- `player.title` is the "title" member of a reply.
players.share("title", function(title, player)
    title.title, title.honor = player.veteran and 7 or 1, player.veteran and 2450 or 0
    title.dailyRewardTs, title.titleRewards = 0, player.veteran and { 2, 3, 4 } or {}
end)

protocol.onInit(function(player, data) data.title = player.title end)

local Title = service("Title")

-- Today's salary of the player's title, once a day.
function Title.drawDailyReward(player)
    local title = player.title
    need(title.dailyRewardTs < clock.startOfDay(), "claimed")
    local salary = need(tables.row("title_salary", need(tables.row("titles", title.title), "gone").salary), "gone")
    title.dailyRewardTs = clock.now()
    local list = {}
    for n = 1, 3 do
        local type = salary["type" .. n]
        if type ~= 0 then list[#list + 1] = { type, salary["id" .. n], salary["count" .. n] } end
    end
    return { drops = awards.grantAll(player, list) }
end

-- The one-time reward of a title level that the player has reached; the client records the draw itself.
function Title.drawTitleReward(player, args)
    local title, level = player.title, uint(args.title)
    local reward = need(tables.row("title_reward", level), "gone")
    need(level <= title.title, "notReady")
    need(not lists.find(title.titleRewards, function(drawn) return drawn == level end), "claimed")
    title.titleRewards[#title.titleRewards + 1] = level
    return { drops = awards.grant(player, reward.type, reward.id, reward.count) }
end
