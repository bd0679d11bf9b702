-- The player's own record, `player.user`, whose members have their names in the protocol.
local user = {}

local NAME_LIMIT = 50 -- characters
-- Words that no name may contain, in any case.
local REFUSED_WORDS = { "admin", "moderator", "damn", "idiot" }
local NEW = { lv = 1, vip = 1, coin = 5000, point = 100 }
local VETERAN = { lv = 60, vip = 6, coin = 5000000, point = 20000 }

local function levelRow(level)
    return tables.row("user_lv_exp", level)
end

players.share("user", function(record, player)
    for name, value in pairs(player.veteran and VETERAN or NEW) do record[name] = value end
    record.uid, record.pid, record.name = player.uid, player.account, player.account
    record.exp, record.pow = levelRow(record.lv).totalExp, levelRow(record.lv).maxPower
    record.tamount = tables.row("vips", record.vip).points / tables.config("POINT_TO_MONEY")
    record.charged, record.everCharged, record.monthcard = player.veteran, player.veteran, false
    record.mid, record.lastRush, record.vip_bag, record.pow_times = 0, 0, 0, 0
    record.reg_ts = clock.now() - (player.veteran and 30 * clock.DAY or 0)
    record.up_ts, record.last_login_ts = clock.now(), clock.now()
end)

-- End times by privilege id.
players.share("privileges", function(ends, player)
    if player.veteran then ends[5] = clock.now() + 7 * clock.DAY end
end)

players.onNewDay(function(player) player.user.pow_times = 0 end)

-- The power, after what has come back with time.
function user.power(player)
    local record, interval = player.user, tables.config("USER_POWER_REFRESH_INTERVAL")
    local missing = math.max(levelRow(record.lv).maxPower - record.pow, 0)
    local gained = math.min(math.max(math.floor((clock.now() - record.up_ts) / interval), 0), missing)
    record.pow = record.pow + gained
    record.up_ts = gained == missing and clock.now() or record.up_ts + gained * interval
    return record.pow
end

-- The "user" member of a reply, as things stand now. The client adds "drops" on top, so take it before granting them.
function user.record(player)
    user.power(player)
    return lists.copy(player.user)
end

function user.vip(player)
    return tables.row("vips", player.user.vip)
end

-- Takes { coin, point, power }, or refuses the request.
function user.pay(player, cost)
    local record = player.user
    local coin, point, power = cost.coin or 0, cost.point or 0, cost.power or 0
    assert(coin >= 0 and point >= 0 and power >= 0, "a cost below 0")
    need(record.coin >= coin, "coins")
    need(record.point >= point, "points")
    need(user.power(player) >= power, "power")
    record.coin, record.point, record.pow = record.coin - coin, record.point - point, record.pow - power
end

-- As the client does: every level that the experience reaches, each with its award. True when the level rose.
function user.addExp(player, exp)
    local record, top = player.user, tables.config("USER_LEVEL_MAX")
    if exp == 0 or record.lv >= top then return false end
    record.exp = record.exp + exp
    local rose = false
    while record.lv < top do
        local level = levelRow(record.lv + 1)
        if not level or record.exp < level.totalExp then break end
        local award = tables.row("user_up_award", level.level)
        record.pow = math.max(user.power(player), level.maxPower)
        record.lv, record.coin, record.point = level.level, record.coin + award.coins, record.point + award.points
        rose = true
    end
    return rose
end

function user.rename(player, name)
    name = need(type(name) == "string" and name:match("^%s*(%S.-)%s*$"))
    local _, length = name:gsub("[^\128-\191]", "")
    need(length <= NAME_LIMIT and not name:find("%c"))
    local lower = name:lower()
    need(not lists.find(REFUSED_WORDS, function(word) return lower:find(word, 1, true) end), "nameRefused")
    need(not lists.find(players.all(), function(other) return other ~= player and other.user.name == name end), "nameTaken")
    player.user.name = name
end

-- Starts a privilege, or makes it last longer.
function user.grantPrivilege(player, id, seconds)
    player.privileges[id] = math.max(player.privileges[id] or 0, clock.now()) + seconds
end

-- The "privileges" member of a reply: only those that end in the future.
function user.privileges(player)
    return lists.map(player.privileges, function(endTs, id)
        return endTs > clock.now() and { id = id, endTs = endTs } or nil
    end)
end

-- A price in gems after the player's best discount, rounded up. The margin makes up for the client's single precision.
function user.discounted(player, price)
    local factor = 1
    for _, privilege in ipairs(user.privileges(player)) do
        factor = math.min(factor, 1 + tables.row("privileges", privilege.id).discount)
    end
    return math.max(math.ceil(price * factor - 1e-4), 0)
end

awards.kind(awards.COIN, "coin", function(player, _, count)
    player.user.coin = player.user.coin + count
    return count
end)

awards.kind(awards.POINT, "point", function(player, _, count)
    player.user.point = player.user.point + count
    return count
end)

awards.kind(awards.POWER, "power", function(player, _, count)
    player.user.pow = user.power(player) + count
    return count
end)

awards.kind(awards.VIP, "vip", function(player, _, level)
    player.user.vip = math.max(player.user.vip, level)
    return level
end)

return user
