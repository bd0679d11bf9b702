local Destiny = service("Destiny")

-- { level, what was fed to each slot } by id. A destiny that takes any hero counts all since level 0.
local VETERAN = { { 12, { 830 } }, { 8, { 360 } }, { 15, { 1290 } }, { 1, {} }, { 0, { 4, 10 } }, { 2, { 5, 0, 3 } } }

-- By id, as the protocol has them.
players.share("destinies", function(destinies, player)
    for _, row in ipairs(tables.rows("destiny")) do
        local level, fed = unpack(player.veteran and VETERAN[row.destiny] or { 0, {} })
        destinies[row.destiny] = { destinyId = row.destiny, level = level, rewardTs = 0, nums = lists.copy(fed) }
    end
end)

protocol.onInit(function(player, data) data.destinies = lists.values(player.destinies) end)

function Destiny.get(player)
    return { destinies = lists.values(player.destinies) }
end

local ANY, ONCE, DAILY = 2, 1, 2
local PROPERTY_REWARD = 3

-- The rows of a destiny, by level, and the row whose needs and reward apply at that level.
local function rowsOf(id)
    local rows = tables.where("destiny", { destiny = id })
    return need(rows[1] and rows, "gone")
end
local function rowAt(rows, level)
    return rows[math.min(level, rows[1].maxLevel - 1) + 1] or rows[#rows]
end

-- A destiny of any heroes counts what was fed since level 0; level L needs rate * L * (L + 1) / 2 in all.
local function riseAny(player, destiny, row)
    local rate, cap = tonumber(tables.config("destiny_upgrade_rate")), math.min(row.maxLevel, player.user.lv)
    local function total(level) return rate * level * (level + 1) / 2 end
    while destiny.level < cap and destiny.nums[1] >= total(destiny.level + 1) do destiny.level = destiny.level + 1 end
end

-- A destiny of named heroes rises once each slot has what it needs, and starts the next level empty.
local function riseAssigned(destiny, rows)
    local row = rowAt(rows, destiny.level)
    for n = 1, 6 do
        if row["hero" .. n] ~= 0 and (destiny.nums[n] or 0) < row["count" .. n] then return end
    end
    destiny.level, destiny.nums = destiny.level + 1, {}
    for n = 1, 6 do
        if row["hero" .. n] ~= 0 then destiny.nums[n] = 0 end
    end
    if row.rewardType == ONCE then destiny.rewardTs = 0 end
end

-- Feeds heroes and souls to a destiny: a hero is worth the souls that recruit it.
function Destiny.improve(player, args)
    local destiny = need(player.destinies[uint(args.id)], "gone")
    local rows = rowsOf(destiny.destinyId)
    local row = rowAt(rows, destiny.level)
    need(destiny.level < row.maxLevel, "full")
    local any = row.requireType == ANY
    local function feed(wid, souls)
        if any then
            destiny.nums[1] = (destiny.nums[1] or 0) + souls * heroes.grade(wid).soulValue
            return
        end
        local slot
        for n = 1, 6 do
            if row["hero" .. n] == wid then slot = n end
        end
        need(slot, "gone")
        for n = 1, slot do destiny.nums[n] = destiny.nums[n] or 0 end
        need(row.rewardType ~= ONCE or destiny.level == 0 or destiny.rewardTs ~= 0, "reward")
        destiny.nums[slot] = math.min((destiny.nums[slot] or 0) + souls, row["count" .. slot])
    end
    local fielded = {}
    for _, position in ipairs(lineUp.manned(player)) do fielded[position.wid] = true end
    for _, wid in pairs(player.engineers) do fielded[wid] = true end
    for _, wid in ipairs(args.warriors or {}) do
        need(player.heroes[wid], "gone")
        need(not fielded[wid], "fielded")
    end
    for _, stack in ipairs(args.souls or {}) do heroes.takeSouls(player, stack.wid, stack.num) end
    for _, wid in ipairs(args.warriors or {}) do
        player.heroes[wid] = nil
        feed(wid, heroes.grade(wid).recruitSouls)
    end
    for _, stack in ipairs(args.souls or {}) do feed(stack.wid, stack.num) end
    if any then riseAny(player, destiny, row) else riseAssigned(destiny, rows) end
    return { destiny = destiny, souls = heroes.souls(player) }
end

-- Collects the reward of the level reached: once for a one-time reward, once a day for a daily one.
function Destiny.getReward(player, args)
    local destiny = need(player.destinies[uint(args.id)], "gone")
    local row = rowAt(rowsOf(destiny.destinyId), destiny.level)
    need(destiny.level > 0 and row.rewardType ~= PROPERTY_REWARD, "notReady")
    if row.rewardType == ONCE then need(destiny.rewardTs == 0, "claimed") end
    if row.rewardType == DAILY then need(destiny.rewardTs < clock.startOfDay(), "claimed") end
    destiny.rewardTs = clock.now()
    local kinds = { [2] = awards.EQUIP, [3] = awards.ITEM, [4] = awards.POWER, [5] = awards.COIN }
    local kind = need(kinds[row.rewardItemType], "gone")
    return { drops = awards.grant(player, kind, row.rewardId, row.rewardAmount) }
end
