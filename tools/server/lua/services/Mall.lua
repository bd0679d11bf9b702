local Mall = service("Mall")

local function offers()
    return lists.map(tables.rows("products"), function(row)
        return { id = row.id, unit_price = row.price, pay_type = 1, if_time = false, end_ts = 0 }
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

-- Only dresses and plain items are sold; a dress once.
local SOLD = { [1] = awards.ITEM, [15] = awards.DRESS }

function Mall.buy(player, args)
    local product, count = need(tables.row("products", args.id), "gone"), uint(args.num, 1, 999)
    local kind = need(SOLD[product.type])
    if kind == awards.DRESS then need(count == 1 and not player.dresses[product.item], "limit") end
    user.pay(player, { point = count * user.discounted(player, product.price) })
    local record = user.record(player)
    return { user = record, drops = awards.grant(player, kind, product.item, count * product.count) }
end
