-- The guild shop: goods drawn for each member each day from the shop's table, bought with contribution.
local GuildMall = service("GuildMall")

local function slots(player)
    local guild = require("services.Guild").guildOf(player)
    local level = 1
    for _, row in ipairs(tables.rows("guild_level")) do
        if guild and guild.con_value >= row.totalExp then level = row.level end
    end
    local step = tables.config("GUILD_MALL_CELL_STEP")
    return math.min(math.floor(level / step) + tables.config("GUILD_MALL_CELL_INIT"), tables.config("GUILD_MALL_CELL_MAX"))
end

local function draw(player, mall)
    local rows = tables.rows("guild_mall")
    mall.items, mall.exchange_members = {}, {}
    for slot = 1, math.min(slots(player), #rows) do
        mall.items[slot] = rows[(mall.draws + slot * 3 + player.uid) % #rows + 1].id
    end
    mall.draws = mall.draws + 1
end

local function mallOf(player)
    local mall = player.guild.mall
    if not mall or mall.day ~= clock.day() then
        mall = { day = clock.day(), draws = clock.day(), refresh_count = tables.config("GUILD_MALL_REFRESH_COUNT") }
        draw(player, mall)
        player.guild.mall = mall
    end
    return mall
end

local function record(player)
    local mall = mallOf(player)
    return { refresh_count = mall.refresh_count, items = mall.items, exchange_members = mall.exchange_members }
end

local function inGuild(player) return need(require("services.Guild").guildOf(player), "3504") end

function GuildMall.exchange(player, args)
    inGuild(player)
    local mall, slot = mallOf(player), uint(args.exchangeId, 1)
    local goods = need(tables.row("guild_mall", need(mall.items[slot], "gone")), "gone")
    need(not lists.find(mall.exchange_members, function(id) return id == slot end), "claimed")
    need(player.guild.remain_con_value >= goods.price, "limit")
    player.guild.remain_con_value = player.guild.remain_con_value - goods.price
    mall.exchange_members[#mall.exchange_members + 1] = slot
    local drops = awards.grant(player, goods.type, goods.awardId, goods.count)
    return { guildMall = record(player), remainConValue = player.guild.remain_con_value, drops = drops }
end

function GuildMall.refresh(player)
    inGuild(player)
    local mall, cost = mallOf(player), tables.config("GUILD_MALL_REFRESH_COST")
    need(mall.refresh_count > 0, "attempts")
    need(player.guild.remain_con_value >= cost, "limit")
    player.guild.remain_con_value = player.guild.remain_con_value - cost
    mall.refresh_count = mall.refresh_count - 1
    draw(player, mall)
    return { guildMall = record(player), remainConValue = player.guild.remain_con_value }
end

return { record = record }
