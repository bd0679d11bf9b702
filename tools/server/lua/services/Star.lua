local Star = service("Star")

local FEWEST_DRAWS, MOST_DRAWS = 10, 20

players.share("divination", function(state) state.draws, state.dvTs, state.isFirst = 0, 0, true end)
players.onNewDay(function(player) player.divination.draws = 0 end)

-- The "starUser" member of a reply.
local function starUser(player)
    local state, levelsAbove = player.divination, math.max(player.user.lv - tables.config("STAR_OPEN"), 0)
    local allowed = math.min(FEWEST_DRAWS + math.floor(levelsAbove / 2), MOST_DRAWS) + user.vip(player).starDraws
    return { dvTimes = allowed - state.draws, dvTs = state.dvTs, isFirst = state.isFirst }
end

function Star.getStars(player)
    return { stars = lists.values(player.stars) }
end

function Star.getStarUser(player)
    return { starUser = starUser(player), stars = lists.filter(player.stars, function(star) return star.pos ~= 0 end) }
end

local BOXES_A_SIDE, MOST_OF_A_TYPE = 12, 4

-- The power that a side can hold at the player's level.
local function capacity(player)
    local most = 0
    for _, row in ipairs(tables.rows("star_power")) do
        if player.user.lv >= row.level then most = math.max(most, row.power) end
    end
    return most
end

-- Puts an owned star in an open box of its side ("pid": the side times 100 plus the box); the star that the box
-- held goes back to the bag.
function Star.inlay(player, args)
    local star, row = gear.owned(player, "stars", args.id)
    local box = uint(args.pid)
    local side, slot = math.floor(box / 100), box % 100
    need(side == row.side and slot >= 1 and slot <= BOXES_A_SIDE and star.pos ~= box)
    local lock = tables.where("star_lockInfo", { box = slot, side = side })[1]
    need(lock and player.user.lv >= lock.level, "level")
    local power, sameType = row.power, 0
    for _, other in pairs(player.stars) do
        if other ~= star and other.pos ~= 0 and other.pos ~= box and math.floor(other.pos / 100) == side then
            local kind = tables.row("star_Info", other.sid)
            power = power + kind.power
            if kind.type == row.type then sameType = sameType + 1 end
        end
    end
    need(power <= capacity(player) and sameType < MOST_OF_A_TYPE, "limit")
    for _, other in pairs(player.stars) do
        if other.pos == box then other.pos = 0 end
    end
    star.pos = box
    return { starUser = starUser(player) }
end
