local Star = service("Star")

local FEWEST_DRAWS, MOST_DRAWS = 10, 20
local SLOTS, MOST_OF_A_TYPE = 12, 4
-- Draw kinds by type: how many stars, and the grades that they come in, likeliest first.
local DRAWS = { [1] = 1, [2] = 1, [3] = 10 }
local GRADE_ODDS = { { 1, 55 }, { 2, 30 }, { 3, 12 }, { 4, 3 } }
-- What scattering a star gives back: stones by grade, and half of what its levels took.
local SCATTER_STONES = { [0] = 10, [1] = 20, [2] = 50, [3] = 120, [4] = 300 }

players.share("divination", function(state) state.draws, state.dvTs, state.isFirst = 0, 0, true end)
players.onNewDay(function(player) player.divination.draws = 0 end)

local function allowed(player)
    local levelsAbove = math.max(player.user.lv - tables.config("STAR_OPEN"), 0)
    return math.min(FEWEST_DRAWS + math.floor(levelsAbove / 2), MOST_DRAWS) + user.vip(player).starDraws
end

-- The "starUser" member of a reply: draws left today.
local function starUser(player)
    local state = player.divination
    return { dvTimes = math.max(allowed(player) - state.draws, 0), dvTs = state.dvTs, isFirst = state.isFirst }
end

function Star.getStars(player)
    return { stars = lists.values(player.stars) }
end

function Star.getStarUser(player)
    return { starUser = starUser(player), stars = lists.filter(player.stars, function(star) return star.pos ~= 0 end) }
end

local function drawGrade(random, first)
    if first then return 4 end
    local roll, total = random(100), 0
    for _, odds in ipairs(GRADE_ODDS) do
        total = total + odds[2]
        if roll <= total then return odds[1] end
    end
    return 1
end

local function drawKind(player, first)
    local grade = drawGrade(math.random, first)
    local kinds = tables.where("star_Info", { grade = grade })
    return kinds[math.random(#kinds)].id
end

function Star.divine(player, args)
    local row = need(tables.where("star_getInfo", { type = uint(args.type) })[1], "invalid")
    local count, state = DRAWS[row.type] or 1, player.divination
    need(allowed(player) - state.draws >= count, "attempts")
    local data = {}
    if row.itemCost ~= 0 then
        data.item_changes = { bag.take(player, tables.config("STAR_GET_ID"), row.itemCost) }
    else
        user.pay(player, { point = row.gemCost })
        data.user = user.record(player)
    end
    state.draws, state.dvTs = state.draws + count, clock.now()
    local list = {}
    for i = 1, count do
        list[i] = { awards.STAR, drawKind(player, state.isFirst and i == 1) }
    end
    state.isFirst = false
    local drops = awards.grantAll(player, list)
    if count == 1 then data.drop = drops[1] else data.drops = drops end
    data.starUser = starUser(player)
    return data
end

local function sideOf(box)
    local side, slot = math.floor(box / 100), box % 100
    need((side == 1 or side == 2) and slot >= 1 and slot <= SLOTS)
    return side, slot
end

local function inlaidOn(player, side)
    return lists.filter(player.stars, function(star) return math.floor(star.pos / 100) == side end)
end

local function powerOf(player)
    local power = 0
    for _, row in ipairs(tables.rows("star_power")) do
        if row.level <= player.user.lv then power = math.max(power, row.power) end
    end
    return power
end

function Star.inlay(player, args)
    local star, kind = gear.owned(player, "stars", args.id)
    local box = uint(args.pid)
    local side, slot = sideOf(box)
    need(kind.side == side and star.pos == 0)
    local lock = tables.where("star_lockInfo", { box = slot, side = side })[1]
    need(lock and lock.level <= player.user.lv, "level")
    local used, sameType = 0, 0
    for _, other in pairs(inlaidOn(player, side)) do
        local row = tables.row("star_Info", other.sid)
        if other.pos ~= box then
            used = used + row.power
            if row.type == kind.type then sameType = sameType + 1 end
        end
    end
    need(sameType < MOST_OF_A_TYPE, "limit")
    need(used + kind.power <= powerOf(player), "power")
    for _, other in pairs(player.stars) do
        if other.pos == box then other.pos = 0 end
    end
    star.pos = box
    return { star = star }
end

function Star.remove(player, args)
    local box = uint(args.pid)
    sideOf(box)
    local star = need(lists.find(player.stars, function(star) return star.pos == box end), "gone")
    star.pos = 0
    return { stars = json.object(star) }
end

local function levelRow(level)
    return tables.where("star_enhance", { level = level })[1]
end

local GRADE_COLUMNS = { [1] = "green", [2] = "blue", [3] = "purple", [4] = "red" }

-- The stones that leaving a level takes, and whether the player's level allows the next.
local function nextLevelCost(player, star, kind)
    local row, next = levelRow(star.lv), levelRow(star.lv + 1)
    if not row or not next or next.playerLevel > player.user.lv then return nil end
    return GRADE_COLUMNS[kind.grade] and row[GRADE_COLUMNS[kind.grade]] or 0
end

local function raise(player, args, once)
    local star, kind = gear.owned(player, "stars", args.id)
    local stone, taken = tables.config("STAR_ENHANCE_ID"), 0
    local cost = need(nextLevelCost(player, star, kind), "level")
    repeat
        need(bag.count(player, stone) >= cost, "items")
        if cost > 0 then bag.take(player, stone, cost) end
        taken, star.lv = taken + cost, star.lv + 1
        cost = nextLevelCost(player, star, kind)
    until once or not cost or bag.count(player, stone) < cost
    return { star = star, item = bag.stack(player, stone) }
end

function Star.lvUp(player, args)
    return raise(player, args, true)
end

function Star.autoLvUp(player, args)
    return raise(player, args, false)
end

function Star.decompose(player, args)
    local ids = need(type(args.ids) == "table" and #args.ids > 0 and args.ids)
    local stones, seen = 0, {}
    for _, id in ipairs(ids) do
        local star, kind = gear.owned(player, "stars", id)
        need(star.pos == 0 and not seen[star.id])
        seen[star.id] = true
        stones = stones + SCATTER_STONES[kind.grade] * star.lv
    end
    for _, id in ipairs(ids) do player.stars[id] = nil end
    return { drops = awards.grant(player, awards.ITEM, tables.config("STAR_ENHANCE_ID"), stones) }
end
