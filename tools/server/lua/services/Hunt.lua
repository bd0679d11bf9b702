-- Soul hunting: the other players (and a robot) hold souls of each of the player's heroes, and an attack on one takes
-- them. `player.hunt` is the "hunt" member of replies; hunt times are one pool with the soul road's attacks.
-- A rival offered for a hero stays for OFFER_LIFE; attacking one that has left is refused with RIVAL_GONE. A rival
-- first beaten only drops its guard (a fail, with coins), and a second win takes the souls. Each hero gives up souls
-- SNATCHES_A_DAY times a day; after that RIVAL_GONE's sibling NO_MORE_SOULS refuses its rivals.
local Hunt = service("Hunt")

local RIVAL_GONE, NO_MORE_SOULS = "3603", "3604"
local SUCCESS, FAIL, DEFEATED = 1, 2, 3
local MAX_POWER = 10
local OFFER_LIFE = 10 * clock.MINUTE
local SNATCHES_A_DAY = 2
local RIVALS = 2
local FAIL_COINS = 800
-- Two robots: a weak one that any line-up beats and a strong one that beats any.
local ROBOTS = {
    [1] = { name = "Grave Robber", lv = 20, lid = 703, side = { { id = 703, level = 4, position = 1 }, { id = 702, level = 3, position = 2 } } },
    [2] = {
        name = "Tomb Warden", lv = 90, lid = 709,
        side = { { id = 709, level = 60, strength = 60, position = 1 }, { id = 702, level = 60, strength = 80, position = 5, boss = true } },
    },
}

players.share("hunt", function(hunt)
    hunt.power, hunt.maxPower, hunt.protectTs = MAX_POWER, MAX_POWER, 0
end)
-- The rivals on offer (`wid`, `until`, `rivals` by uid with their broken guards) and the snatches of the day by hero.
players.share("huntState", function(state)
    state.offer, state.snatched = json.object({}), json.object({})
end)

players.onNewDay(function(player)
    player.hunt.power = player.hunt.maxPower
    player.huntState.snatched = json.object({})
end)

local hunt = {}

-- Takes one hunt time, or refuses the attack.
function hunt.spend(player)
    need(player.hunt.power > 0, "attempts")
    player.hunt.power = player.hunt.power - 1
end

local function leader(peer)
    local wid = lineUp.leader(peer)
    return wid, peer.heroes[wid] and peer.heroes[wid].dressId or 0
end

-- The "huntTargets" member: the peers nearest the player's level, then the robots.
local function rivalsFor(player)
    local others = lists.filter(peers.all(), function(peer) return peer.uid ~= player.uid end)
    table.sort(others, function(a, b)
        local da, db = math.abs(a.user.lv - player.user.lv), math.abs(b.user.lv - player.user.lv)
        return da == db and a.uid < b.uid or da < db
    end)
    local list = {}
    for index = 1, math.min(RIVALS, #others) do
        local peer = others[index]
        local lid, ldid = leader(peer)
        list[#list + 1] = { uid = peer.uid, name = peer.user.name, lv = peer.user.lv, lid = lid, ldid = ldid, isNpc = 0 }
    end
    for uid, robot in ipairs(ROBOTS) do
        list[#list + 1] = { uid = uid, name = robot.name, lv = robot.lv, lid = robot.lid, ldid = 0, isNpc = 1 }
    end
    return list
end

function Hunt.get(player)
    return { hunt = player.hunt }
end

function Hunt.targets(player, args)
    local hero = heroes.owned(player, args.wid)
    local state = player.huntState
    need((state.snatched[tostring(hero.wid)] or 0) < SNATCHES_A_DAY, NO_MORE_SOULS)
    local list = rivalsFor(player)
    local offered = json.object({})
    for _, rival in ipairs(list) do offered[tostring(rival.uid)] = { guard = true, isNpc = rival.isNpc } end
    state.offer = { wid = hero.wid, ["until"] = clock.now() + OFFER_LIFE, rivals = offered }
    return { huntTargets = list }
end

function Hunt.attack(player, args)
    local state = player.huntState
    local hero = heroes.owned(player, args.wid)
    local offer = state.offer
    local rival = offer.wid == hero.wid and offer.rivals and offer.rivals[tostring(uint(args.tid))]
    need(rival and clock.now() < offer["until"], RIVAL_GONE)
    need((state.snatched[tostring(hero.wid)] or 0) < SNATCHES_A_DAY, NO_MORE_SOULS)
    hunt.spend(player)
    local robot = rival.isNpc == 1 and ROBOTS[uint(args.tid)]
    local right = robot and battle.monsterSide(robot.side, robot.name) or battle.playerSide(players.get(uint(args.tid)))
    local outcome = battle.fight({ left = battle.playerSide(player), right = right })
    local data = { huntRes = DEFEATED }
    if outcome.won and rival.guard then
        rival.guard = false
        data.huntRes, data.drops = FAIL, awards.grant(player, awards.COIN, 0, FAIL_COINS)
    elseif outcome.won then
        local key = tostring(hero.wid)
        state.snatched[key] = (state.snatched[key] or 0) + 1
        offer.rivals[tostring(args.tid)] = nil
        data.huntRes, data.drops = SUCCESS, awards.grant(player, awards.SOUL, hero.wid, 2)
    end
    return data, outcome.record
end

return hunt
