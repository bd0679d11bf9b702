-- Purchases: the game orders, the payment plug-in pays through the platform, and the game asks for the result.
local Charge = service("Charge")

local MONTH_CARD_DAYS = 30

-- The orders that are not yet credited, by bill number, and the running month card.
players.share("charge", function(charge) charge.orders, charge.cardDays, charge.cardPoints = {}, 0, 0 end)

players.onNewDay(function(player)
    local charge = player.charge
    if not player.user.monthcard then return end
    player.user.monthcard = charge.cardDays > 0
    if charge.cardDays == 0 then return end
    charge.cardDays = charge.cardDays - 1
    player.user.point = player.user.point + charge.cardPoints
end)

-- Books a paid product on the player's record, but for its points, which it returns.
local function book(player, product)
    local record = player.user
    record.tamount, record.charged, record.everCharged = record.tamount + product.price, true, true
    for _, vip in ipairs(tables.rows("vips")) do
        if vip.points <= record.tamount * tables.config("POINT_TO_MONEY") then record.vip = math.max(record.vip, vip.level) end
    end
    if product.monthCardId == 0 then return math.floor(product.point * (100 + product.extRate) / 100) end
    record.monthcard = true
    player.charge.cardDays, player.charge.cardPoints = player.charge.cardDays + MONTH_CARD_DAYS, product.extRate
    return product.point
end

-- Gives the money and the points of the orders whose payment has arrived.
local function settle(player)
    local amount, points = 0, 0
    for billno, order in pairs(player.charge.orders) do
        if order.due and order.due <= clock.now() then
            local product = tables.row("platform/recharge", order.product)
            amount, points = amount + product.price, points + book(player, product)
            player.charge.orders[billno] = nil
        end
    end
    return amount, points
end

function Charge.getOrder(player, args)
    local wanted = { monthCardId = uint(args.pid, 0), price = need(tonumber(args.amount)) }
    local product = need(tables.where("platform/recharge", wanted)[1], "gone")
    local billno, token = store.newId("bill", 1000), shell.newToken()
    player.charge.orders[billno] = { product = product.identifier, token = token }
    return { billno = billno, token = token }
end

function Charge.getResult(player)
    local amount, points = settle(player)
    if amount == 0 then return { cAmount = 0 } end
    local record = user.record(player)
    return { cAmount = amount, user = record, drops = awards.grant(player, awards.POINT, 0, points) }
end

-- A payment that arrived after the game had stopped asking.
protocol.onInit(function(player, data)
    local amount, points = settle(player)
    if amount == 0 then return end
    player.user.point = player.user.point + points
    data.user = user.record(player)
end)

protocol.page("Platform_pay", "/pay%.php$", function(request)
    local billno = need(tonumber(request.query.billno))
    local player = need(lists.find(players.all(), function(each) return each.charge.orders[billno] end), "gone")
    local order = player.charge.orders[billno]
    need(order.token == request.query.token)
    order.due = order.due or clock.now() + (store.section("status").creditDelay or 0)
    return protocol.envelope()
end)

function protocol.controls.creditDelay(args)
    store.section("status").creditDelay = uint(args.seconds, 0)
end
