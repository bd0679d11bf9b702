-- The manor's fields: each ripens some hours after its last harvest and then gives its coins once.
local Manor = service("Manor")

players.share("manor", function(manor) manor.harvested = {} end) -- the time of each field's last harvest, by id

local function fields(player)
    return lists.map(tables.rows("manor_field"), function(row)
        local since = player.manor.harvested[tostring(row.id)] or 0
        return { id = row.id, coins = row.coins, ripe_ts = since + row.hours * clock.HOUR }
    end)
end

function Manor.get(player) return { fields = fields(player) } end

function Manor.harvest(player, args)
    local row = need(tables.row("manor_field", uint(args.id)), "gone")
    local since = player.manor.harvested[tostring(row.id)] or 0
    need(clock.now() >= since + row.hours * clock.HOUR, "notReady")
    player.manor.harvested[tostring(row.id)] = clock.now()
    return { fields = fields(player), drops = awards.grant(player, awards.COIN, 0, row.coins) }
end
