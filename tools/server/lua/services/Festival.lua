-- The festivals of the activities screen: each one open at the player's level gives its gift once.
local Festival = service("Festival")

players.share("festivals", function() end) -- the ids of the gifts taken, as keys

local function claimed(player)
    local ids = lists.keys(player.festivals)
    table.sort(ids)
    return lists.map(ids, function(id) return tonumber(id) end)
end

function Festival.get(player) return { claimed = claimed(player) } end

function Festival.claim(player, args)
    local festival = need(tables.row("festival", uint(args.id)), "gone")
    need(player.user.lv >= festival.level, "level")
    need(not player.festivals[tostring(festival.id)], "claimed")
    player.festivals[tostring(festival.id)] = true
    return { claimed = claimed(player), drops = awards.grant(player, awards.ITEM, festival.item, festival.count) }
end
