-- The soul road: a ladder of fights against other players, each costing a hunt time. Experience raises the road's
-- level (data/soulroad_exp holds the total each level asks), the score buys the point store's offer, wins count
-- towards the win rewards, the achievements and the ranking. `player.soulRoad` is the "soul_road" member of replies.
-- The road opens at `opening().at` (the control `soulRoad {opensIn}` moves it); the store offers anew every STORE_LIFE.
local SoulRoad = service("SoulRoad")
local hunt = require("services.Hunt")

local WIN_EXP, WIN_SCORE, LOSS_EXP, LOSS_SCORE = 120, 60, 20, 10
local FREE_REFRESHES, REFRESH_PRICE = 5, 10
local STORE_SIZE, STORE_PRICE = 5, 50
local STORE_LIFE = 6 * clock.HOUR
local TARGETS = 3

local function opening()
    return store.section("soulRoadOpening", function(state) state.at = 0 end)
end

-- The offer turns round with each refresh, and is all for sale again.
local function storeOffer(turn)
    local rows = tables.rows("soulroad_pReward")
    local items, status = {}, {}
    for index = 1, STORE_SIZE do
        local place = turn % 2 == 0 and index or STORE_SIZE + 1 - index
        items[index], status[index] = rows[place].id, false
    end
    return items, status
end

-- The peers keep a road of their own, so that the ranking has them.
players.share("soulRoad", function(road, player)
    local seed = peers.is(player) and player.uid % 7 or 0
    road.lv, road.bl, road.exp, road.s, road.ts = 1 + seed, 1 + seed, 0, player.veteran and 300 or 0, 0
    road.ws, road.tws, road.cws, road.wr, road.rft, road.atm = seed, seed * 3, 0, 0, 0, 0
    road.turn = 0
    road.items, road.itemstatus = storeOffer(0)
    road.mrt = clock.startOfDay() + STORE_LIFE * (math.floor((clock.now() - clock.startOfDay()) / STORE_LIFE) + 1)
    road.ar, road.targets = {}, {}
end)

players.onNewDay(function(player) player.soulRoad.rft = 0 end)

local function leader(peer)
    local wid = lineUp.leader(peer)
    return wid, peer.heroes[wid] and peer.heroes[wid].dressId or 0
end

local function targetOf(peer)
    local lid, ldid = leader(peer)
    return {
        id = tostring(peer.uid), uid = peer.uid, name = peer.user.name, server = "Server " .. peer.server, lv = peer.user.lv,
        slv = peer.soulRoad.lv, lid = lid, ldid = ldid, siteId = 1, serverId = peer.server, isLocal = true,
    }
end

-- Three peers, turning through the roster with each new draw.
local function drawTargets(player)
    local road = player.soulRoad
    local others = lists.filter(peers.all(), function(peer) return peer.uid ~= player.uid end)
    road.targets = {}
    for index = 1, math.min(TARGETS, #others) do
        road.targets[index] = targetOf(others[(road.atm + road.rft + index * 2) % #others + 1])
    end
end

-- The store's offer once its time has run out, and the targets of a road that has none.
local function upToDate(player)
    local road = player.soulRoad
    if clock.now() >= road.mrt then
        road.turn = road.turn + 1
        road.items, road.itemstatus = storeOffer(road.turn)
        while road.mrt <= clock.now() do road.mrt = road.mrt + STORE_LIFE end
    end
    if #road.targets == 0 then drawTargets(player) end
    return road
end

local function levelUp(road)
    while true do
        local next = tables.row("soulroad_exp", road.lv + 1)
        if not next or road.exp < next.exp then break end
        road.lv = road.lv + 1
    end
    road.bl = math.max(road.bl, road.lv)
end

local function isOpen()
    return clock.now() >= opening().at
end

local function openFields(data)
    data.srOpen = isOpen()
    if not data.srOpen then data.srOpenTs = opening().at end
    return data
end

-- A closed road keeps its store as it was.
function SoulRoad.get(player)
    local road = isOpen() and upToDate(player) or player.soulRoad
    return openFields({ soul_road = road, bl = road.bl })
end

function SoulRoad.targets(player)
    local road = player.soulRoad
    if road.rft >= FREE_REFRESHES then
        user.pay(player, { point = REFRESH_PRICE })
    else
        road.rft = road.rft + 1
    end
    drawTargets(player)
    return { soul_road = { rt = road.rft, targets = road.targets }, user = user.record(player) }
end
SoulRoad.getTargets = SoulRoad.targets

function SoulRoad.attack(player, args)
    need(isOpen(), "notReady")
    local road = upToDate(player)
    local target = need(lists.find(road.targets, function(each) return each.uid == uint(args.uid) end), "gone")
    need(tostring(args.tid) == target.id, "gone")
    hunt.spend(player)
    local outcome = battle.fight({ left = battle.playerSide(player), right = battle.playerSide(players.get(target.uid)) })
    local exp, score = outcome.won and WIN_EXP or LOSS_EXP, outcome.won and WIN_SCORE or LOSS_SCORE
    road.exp, road.s, road.atm = road.exp + exp, road.s + score, road.atm + 1
    if outcome.won then
        road.tws, road.cws = road.tws + 1, road.cws + 1
        road.ws = math.max(road.ws, road.cws)
    else
        road.cws = 0
    end
    levelUp(road)
    drawTargets(player)
    local drops = awards.grant(player, awards.COIN, 0, outcome.won and 1500 or 300)
    return { win = outcome.won, sr_exp = exp, sr_score = score, soul_road = road, bl = road.bl, drops = drops }, outcome.record
end

-- A bought win costs ten points for each win so far, at most a hundred.
function SoulRoad.addWin(player)
    local road = player.soulRoad
    need(road.cws < road.tws, "limit")
    user.pay(player, { point = math.min(10 * road.tws, 100) })
    road.cws = road.cws + 1
    road.ws = math.max(road.ws, road.cws)
    return { soul_road = { cws = road.cws }, user = user.record(player) }
end

function SoulRoad.winReward(player, args)
    local road = player.soulRoad
    local num = uint(args.num)
    local rows = tables.where("soulroad_winreward", { needNum = num })
    need(#rows > 0, "gone")
    need(num > road.wr, "claimed")
    need(road.tws >= num, "notReady")
    road.wr = num
    local list = lists.map(rows, function(row) return { row.itemType, row.itemId, row.itemNum } end)
    return { soul_road = { wr = num }, drops = awards.grantAll(player, list) }
end

function SoulRoad.mallRefresh(player)
    local road = player.soulRoad
    user.pay(player, { point = STORE_PRICE })
    road.turn = road.turn + 1
    road.items, road.itemstatus = storeOffer(road.turn)
    return { soul_road = { items = road.items, itemstatus = road.itemstatus }, user = user.record(player) }
end

-- `id` is the place in the offer, from 1.
function SoulRoad.exchange(player, args)
    local road = upToDate(player)
    local place = uint(args.id, 1, #road.items)
    need(not road.itemstatus[place], "claimed")
    local row = need(tables.row("soulroad_pReward", road.items[place]), "gone")
    need(road.s >= row.needPoint, "points")
    road.s, road.itemstatus[place] = road.s - row.needPoint, true
    return { soul_road = { s = road.s }, drops = awards.grant(player, row.itemType, row.itemId, row.itemNum) }
end

function SoulRoad.achieveReward(player, args)
    local road = player.soulRoad
    local row = need(tables.row("soulroad_reward", uint(args.id)), "gone")
    need(not lists.find(road.ar, function(id) return id == row.id end), "claimed")
    need((row.type == 1 and road.bl or road.ws) >= row.num, "notReady")
    road.ar[#road.ar + 1] = row.id
    return { drops = awards.grant(player, row.itemType, row.itemId, row.itemNum) }
end

-- Every player of the world with a win, by wins.
function SoulRoad.rank(player)
    local everyone = peers.all()
    if not peers.is(player) then everyone[#everyone + 1] = player end
    local ranked = lists.filter(everyone, function(each) return each.soulRoad.tws > 0 end)
    table.sort(ranked, function(a, b)
        return a.soulRoad.tws == b.soulRoad.tws and a.uid < b.uid or a.soulRoad.tws > b.soulRoad.tws
    end)
    return {
        sr_ranks = lists.map(ranked, function(each)
            local lid, ldid = leader(each)
            return { uid = each.uid, lv = each.user.lv, name = each.user.name, lid = lid, ldid = ldid, num = each.soulRoad.tws, srlv = each.soulRoad.lv }
        end),
    }
end

-- `soulRoad {opensIn}`: the road opens that many seconds from now (0 or less: it is open).
function protocol.controls.soulRoad(args)
    local state = opening()
    state.at = (args.opensIn or 0) > 0 and clock.now() + args.opensIn or 0
    return { at = state.at }
end
