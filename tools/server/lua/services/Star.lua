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
