-- The bounties of the weekly events: a few hunts a day across all of them, each paying its bounty's reward, while the
-- event runs. Its weather is the day's.
local Weekly = service("Weekly")

local HUNTS_PER_DAY = 3
local WEATHERS = 5

players.share("weeklyHunts", function(hunts) hunts.left = HUNTS_PER_DAY end)
players.onNewDay(function(player) player.weeklyHunts.left = HUNTS_PER_DAY end)

local function event(type)
    return need(tables.where("weekly_type_info", { screen = uint(type) })[1], "gone")
end

local function today(row) return { type = row.id, weather = (clock.day() + row.id) % WEATHERS } end

function Weekly.get(player, args)
    return { hunts = player.weeklyHunts.left, weeklyActivity = today(event(args.type)) }
end

function Weekly.hunt(player, args)
    local row = event(args.type)
    local bounty = need(tables.row("weekly_bounty", uint(args.bounty)), "gone")
    need(bounty.screen == row.screen, "invalid")
    need(player.weeklyHunts.left > 0, "attempts")
    player.weeklyHunts.left = player.weeklyHunts.left - 1
    return {
        hunts = player.weeklyHunts.left,
        weeklyActivity = today(row),
        drops = awards.grant(player, awards.ITEM, bounty.item, bounty.count),
    }
end
