-- The state that the home screen shows of prizes, draws and daily tasks.
local Activity, Activeness = service("Activity"), service("Activeness")

local ffi = require("ffi")

local EVERY_PRIZE, EVERY_LOGIN_DAY = 2 ^ 32 - 1, 7 -- masks
local LOGIN_DAYS = 3

-- The client reckons some rewards in single precision; these do as it does.
local function float(number) return tonumber(ffi.new("float", number)) end

players.share("prizes", function(prizes, player)
    prizes.tLoginTimes = player.veteran and 30 or 1
    prizes.tLoginAward, prizes.lvAward = player.veteran and EVERY_PRIZE or 0, 0
end)

players.onNewDay(function(player) player.prizes.tLoginTimes = player.prizes.tLoginTimes + 1 end)

-- The day's tasks: the points, the boxes opened by their points, and the times each task was done, by task id.
players.share("activeness", function(activeness)
    activeness.point, activeness.rewards, activeness.times = 0, {}, {}
end)

players.onNewDay(function(player) player.activeness.point, player.activeness.rewards, player.activeness.times = 0, {}, {} end)

local function tasks(player)
    local state = player.activeness
    local list = lists.map(state.times, function(times, id) return { id = tonumber(id), times = times } end)
    return { changeOnly = 0, point = state.point, rewards = state.rewards, list = list }
end

protocol.onInit(function(player, data)
    data.award, data.activeness = player.prizes, tasks(player)
end)

-- The soul exchange, which recruit draws earn points for (services/Card.lua) while it runs; the sample world's runs
-- for two weeks from a player's first day.
local SOUL_EXCHANGE, EXCHANGE_DAYS = 16, 14
local FEATURED = { 403, 306 }

players.share("soulExchange", function(exchange)
    exchange.point, exchange.endTs, exchange.recommend = 0, clock.startOfDay() + EXCHANGE_DAYS * clock.DAY, lists.copy(FEATURED)
end)

function Activity.get(player)
    local exchange = player.soulExchange
    return { activities = { { type = SOUL_EXCHANGE, point = exchange.point, endTs = exchange.endTs, recommend = exchange.recommend } } }
end

-- Spends soul points on the souls of a hero on offer (data/soul_exchange), while the exchange runs.
function Activity.exchange(player, args)
    local offer, exchange = need(tables.row("soul_exchange", uint(args.id)), "gone"), player.soulExchange
    need(clock.now() < exchange.endTs, "2302")
    need(exchange.point >= offer.price, "2301")
    exchange.point = exchange.point - offer.price
    return { soulExchange = { point = exchange.point }, drops = awards.grant(player, awards.SOUL, offer.hero, offer.souls) }
end

function Activity.getAward(player)
    return { award = player.prizes }
end

-- The gifts of the first three login days: the days reached, and the mask of those claimed. The sample world's
-- players have claimed theirs, so that the popup greets only a scenario that sets this share.
players.share("loginReward", function(gifts, player)
    gifts.times, gifts.claimed = player.veteran and LOGIN_DAYS or 1, EVERY_LOGIN_DAY
end)

players.onNewDay(function(player)
    player.loginReward.times = math.min(player.loginReward.times + 1, LOGIN_DAYS)
end)

local function loginGifts(player)
    return { loginTimes = player.loginReward.times, loginAward = player.loginReward.claimed }
end

function Activity.getLoginAward(player)
    return { loginAward = loginGifts(player) }
end

-- Coins grow with the level, by the factor that the client's reel shows, in single precision as it has it.
local function giftCoinFactor(level)
    return math.floor(float(float(1.12) ^ float(float(float(level * 3) - 1) / 3)))
end

-- One of the day's faces, drawn at random; the reel stops on it.
function Activity.loginAward(player, args)
    local day, gifts = uint(args.id, 1, LOGIN_DAYS), player.loginReward
    local flag = 2 ^ (day - 1)
    need(day <= gifts.times, "notReady")
    need(bit.band(gifts.claimed, flag) == 0, "claimed")
    local faces = tables.where("loginReward", { day = day })
    local face = need(faces[math.random(#faces)], "gone")
    local amount = face.type == awards.COIN and face.amount * giftCoinFactor(player.user.lv) or face.amount
    gifts.claimed = gifts.claimed + flag
    return { drop = awards.grant(player, face.type, 0, amount)[1], loginAward = loginGifts(player) }
end

function Activeness.get(player)
    return { activeness = tasks(player) }
end


-- A box's coins grow with the level, in single precision as the client shows them.
local function boxCoins(player, count, factor)
    local exponent = float(float(float(player.user.lv * 3.0) - 1.0) / 3.0)
    return count * math.floor(float(factor) ^ exponent)
end

-- Opens a box once its points are reached. The reply carries only what was won, which the client adds itself.
function Activeness.getReward(player, args)
    local state, points = player.activeness, uint(args.point)
    local row = need(tables.where("activeness_award", { points = points })[1], "gone")
    for _, opened in ipairs(state.rewards) do need(opened ~= points, "claimed") end
    need(state.point >= points, "notReady")
    local won = { coin = 0, point = 0, items = {} }
    for slot = 1, 3 do
        local type, id, count = row["type" .. slot], row["id" .. slot], row["count" .. slot]
        if type == 1 then
            won.coin = won.coin + boxCoins(player, count, row.coinFactor)
        elseif type == 2 then
            won.point = won.point + count
        elseif type == 3 then
            won.items[#won.items + 1] = awards.grant(player, awards.ITEM, id, count)[1].item
        end
    end
    awards.grant(player, awards.COIN, 0, won.coin)
    awards.grant(player, awards.POINT, 0, won.point)
    state.rewards[#state.rewards + 1] = points
    return { actvns_reward = won, activeness = tasks(player) }
end

-- A prize of login days (condition 1) or of a level (condition 2), once; its threshold names its bit among the claims.
local function claimPrize(player, condition, threshold, reached, claims)
    local row = need(tables.where("prize", { condition = condition, threshold = uint(threshold, 1, 32) })[1], "gone")
    local flag = 2 ^ (row.threshold - 1)
    need(bit.band(player.prizes[claims], flag) == 0, "claimed")
    need(reached >= row.threshold, "notReady")
    player.prizes[claims] = player.prizes[claims] + flag
    return { drops = awards.grant(player, row.type, row.item, row.count) }
end

function Activity.lvUpAward(player, args)
    return claimPrize(player, 2, args.lv, player.user.lv, "lvAward")
end

function Activity.tLoginAward(player, args)
    return claimPrize(player, 1, args.d, player.prizes.tLoginTimes, "tLoginAward")
end
