local Mall = service("Mall")

-- Daily offers run to the end of the server's day; the next day's are sent from its start.
local function offers()
    return lists.map(tables.rows("products"), function(row)
        local limited = row.daily == 1
        return {
            id = row.id,
            unit_price = row.price,
            pay_type = 1,
            if_time = limited,
            end_ts = limited and clock.startOfDay() + clock.DAY or 0,
        }
    end)
end

protocol.onInit(function(_, data) data.products = offers() end)

function Mall.get()
    return { products = offers() }
end

function Mall.buyPow(player, args)
    local product, count = tables.row("products", tables.config("PRODUCT_POW")), uint(args.num, 1)
    need(player.user.pow_times + count <= user.vip(player).powerBuys, "attempts")
    user.pay(player, { point = count * user.discounted(player, product.price) })
    awards.grant(player, awards.POWER, 0, count * product.count)
    player.user.pow_times = player.user.pow_times + count
    return { user = user.record(player) }
end

-- Plain items, gift packs and dresses are sold; a dress once, and each VIP level's bag once.
local SOLD = { [1] = awards.ITEM, [2] = awards.ITEM, [15] = awards.DRESS }

local function owned(player, product, kind)
    if kind == awards.DRESS then return player.dresses[product.item] and 1 or 0 end
    return bag.count(player, product.item)
end

function Mall.buy(player, args)
    local product, count = need(tables.row("products", args.id), "gone"), uint(args.num, 1, 999)
    local kind = need(SOLD[product.type])
    need(player.user.lv >= product.level, "level")
    local record = player.user
    if product.requirement == "vip" then
        local flag = bit.lshift(1, product.required - 1)
        need(record.vip >= product.required, "vip")
        need(count == 1 and bit.band(record.vip_bag, flag) == 0, "limit")
        record.vip_bag = bit.bor(record.vip_bag, flag)
    elseif product.requirement == "num_less" then
        need(owned(player, product, kind) < product.required, "limit")
    end
    if kind == awards.DRESS then need(count == 1 and not player.dresses[product.item], "limit") end
    user.pay(player, { point = count * user.discounted(player, product.price) })
    return { user = user.record(player), drops = awards.grant(player, kind, product.item, count * product.count) }
end
