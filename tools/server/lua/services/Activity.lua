-- The state that the home screen shows of prizes, draws and daily tasks.
local Activity, Card, Activeness = service("Activity"), service("Card"), service("Activeness")

local EVERY_PRIZE, EVERY_LOGIN_DAY = 2 ^ 32 - 1, 7 -- masks

players.share("prizes", function(prizes, player)
    prizes.tLoginTimes = player.veteran and 30 or 1
    prizes.tLoginAward, prizes.lvAward = player.veteran and EVERY_PRIZE or 0, 0
end)

players.onNewDay(function(player) player.prizes.tLoginTimes = player.prizes.tLoginTimes + 1 end)

local function cards()
    return lists.map(tables.rows("lottery"), function(row)
        return { type = row.type, times = row.freeDraws, ts = 0, price = row.price, is_paid = false }
    end)
end

local function tasks()
    return { changeOnly = 0, point = 0, rewards = {}, list = {} }
end

protocol.onInit(function(player, data)
    data.award, data.cards, data.activeness = player.prizes, cards(), tasks()
end)

function Activity.get()
    return { activities = {} }
end

function Activity.getAward(player)
    return { award = player.prizes }
end

-- No login day waits to be claimed.
function Activity.getLoginAward(player)
    return { loginAward = { loginTimes = player.prizes.tLoginTimes, loginAward = EVERY_LOGIN_DAY } }
end

function Card.get()
    return { cards = cards() }
end

function Activeness.get()
    return { activeness = tasks() }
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
