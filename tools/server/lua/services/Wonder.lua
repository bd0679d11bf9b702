-- The tributes that the travellers of the wonders screen ask: three steps each, in order, each for a count of one
-- item, worth honour and coins.
local Wonder = service("Wonder")

local COINS_PER_HONOUR = 20

players.share("wonder", function(wonder) wonder.honour, wonder.steps = 0, {} end) -- steps given, by tribute id

local function tributes(player)
    return lists.map(tables.rows("wonder_tribute"), function(row)
        return { id = row.id, step = player.wonder.steps[tostring(row.id)] or 0 }
    end)
end

function Wonder.get(player) return { honour = player.wonder.honour, tributes = tributes(player) } end

function Wonder.tribute(player, args)
    local row = need(tables.row("wonder_tribute", uint(args.id)), "gone")
    local step = uint(args.step, 1, 3)
    need(step == (player.wonder.steps[tostring(row.id)] or 0) + 1, "claimed")
    local honour = row["honor" .. step]
    local taken = bag.take(player, row.item, row["count" .. step])
    player.wonder.steps[tostring(row.id)] = step
    player.wonder.honour = player.wonder.honour + honour
    return {
        honour = player.wonder.honour,
        step = step,
        item_change = taken,
        drops = awards.grant(player, awards.COIN, 0, honour * COINS_PER_HONOUR),
    }
end
