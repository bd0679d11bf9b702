-- The arena: one ladder of ranks shared by every player of the world, with robots on the ranks that nobody holds.
-- `player.arena.rank` is 0 until the player first asks; the rank rises by beating someone ranked above.
local Challenge = service("Challenge")
local activeness = require("services.Activity")

local LADDER_MOVED = "2103" -- PVP_REFRESH_TARGET_ERROR: the client asks for the ladder again
local TOO_FEW_POINTS, OUT_OF_REACH = "2101", "2102"
local FIRST_VETERAN_RANK, FIRST_ROOKIE_RANK = 60, 300
local VETERAN_POINTS = 260
local WIN_COINS = 1000
-- The peers' ranks, in the roster's order: the veterans near the top, the rookies where a new veteran meets them.
local PEER_RANKS = { 1, 3, 6, 10, 15, 24, 33, 39, 49, 90 }
-- Only the first five ranks may fight the boss, one time fewer for each rank down.
local BOSS_TIMES = { 5, 4, 3, 2, 1 }
local BOSS = {
    { id = 709, level = 60, strength = 40, position = 1 },
    { id = 702, level = 60, strength = 60, position = 5, boss = true },
    { id = 704, level = 60, strength = 40, position = 3 },
}

local function bossTimes(rank)
    return BOSS_TIMES[rank] or 0
end

local function challenges(player)
    return user.vip(player).arena
end

players.share("arena", function(arena, player)
    arena.rank, arena.bRank = 0, 0
    arena.point = player.veteran and VETERAN_POINTS or 0
    arena.rct, arena.rbt, arena.rewards = challenges(player), 0, {}
end)

players.onNewDay(function(player)
    local arena = player.arena
    arena.rct, arena.rbt = challenges(player), bossTimes(arena.rank)
end)

local function holderOf(rank)
    return lists.find(players.all(), function(player) return player.arena.rank == rank end)
end

local function takeRank(player, rank)
    local arena = player.arena
    arena.rank = rank
    arena.bRank = (arena.bRank == 0 or rank < arena.bRank) and rank or arena.bRank
    arena.rbt = math.min(arena.rbt, bossTimes(rank))
end

local function firstFreeRank(from)
    local rank = from
    while holderOf(rank) do rank = rank + 1 end
    return rank
end

-- Gives the peers and the player their first ranks.
local function ranked(player)
    for index, peer in ipairs(peers.all()) do
        if peer.arena.rank == 0 then takeRank(peer, PEER_RANKS[index]) end
    end
    if player.arena.rank == 0 then
        takeRank(player, firstFreeRank(player.veteran and FIRST_VETERAN_RANK or FIRST_ROOKIE_RANK))
        player.arena.rbt = bossTimes(player.arena.rank)
    end
    return player.arena
end

-- The ranks above (nearest first) and below that the player may see, as the client works them out.
local function ladderOf(rank)
    local ratio, lowest = tables.config("PVP_TARGET_LEVEL_RATIO"), tables.config("PVP_TARGET_RANK_MAX")
    local ranks, c = {}, rank
    for i = 0, tables.config("PVP_UPPER_RANK_NUM") - 1 do
        if c > 100 then
            c = math.floor(c * ratio - (i == 0 and 2 or 1))
        elseif c >= 26 then
            c = c - (i == 0 and 6 or 5)
        elseif c >= 11 then
            c = math.max(c - (i == 0 and 4 or 3), 10)
        elseif c <= 1 then
            break
        else
            c = c - 1
        end
        ranks[#ranks + 1] = c
    end
    c = rank
    for _ = 1, tables.config("PVP_LOWER_RANK_NUM") do
        if c > 100 then
            c = math.floor((c + 1) / ratio)
            if c > lowest then break end
        else
            c = c + (c >= 26 and 5 or c >= 11 and 3 or 1)
        end
        ranks[#ranks + 1] = c
    end
    return ranks
end

-- The robot that stands on a rank nobody holds: its line-up row and level, as the client's robot entry has them.
local function robotOf(rank)
    local base, lowest = tables.config("PVP_ROBOT_FORMATION_INDEX"), tables.config("PVP_TARGET_RANK_MAX")
    local bands = { { 32, 10 }, { 168, 20 }, { 793, 30 }, { 5631, 40 } }
    local id = rank < 10 and base + rank or nil
    for _, band in ipairs(bands) do
        if not id and rank <= band[1] then id = base + band[2] + rank % 10 end
    end
    id = id or base + 50 + math.min(rank, lowest) % 10
    local scale = math.log(rank / lowest) / math.log(tables.config("PVP_TARGET_LEVEL_RATIO"))
    local level = rank <= 200 and math.floor(scale / 10 + 5) or rank > lowest and 6 or math.floor(scale / 12 + 2)
    return tables.row("pvp_robot_formation", id), math.max(level, 1)
end

-- A robot's own name, from its rank: no two ranks within 592 of each other share one, so that a ladder never shows
-- one name twice, and a name keeps its level for as long as its rank is on show.
local FIRST_WORDS = {
    "Moss", "Dusk", "Quarry", "North", "Cinder", "Salt", "Briar", "Elder", "Rook", "Flint", "Lantern", "Thorn",
    "Juniper", "Hollow", "Pike", "Kestrel", "Oak", "Ash", "Gale", "Iron", "Amber", "Bramble", "Copper", "Fen", "Heath",
    "Larch", "Marsh", "Raven", "Rowan", "Slate", "Stone", "Tallow", "Thistle", "Willow", "Wren", "Alder", "Barrow",
}
local LAST_WORDS = {
    "Watch", "Band", "Pack", "Company", "Hounds", "Riders", "Wardens", "Lances", "Guard", "Shields", "Spears",
    "Blades", "Bows", "Lanterns", "Banners", "Oaths",
}

local function robotName(rank)
    local index = rank - 1
    return FIRST_WORDS[index % #FIRST_WORDS + 1] .. " " .. LAST_WORDS[math.floor(index / #FIRST_WORDS) % #LAST_WORDS + 1]
end

local function robotHeroes(row)
    local heroes = {}
    for position = 1, 9 do
        local hero = row["hero" .. position]
        if hero ~= 0 then heroes[#heroes + 1] = { id = hero, position = position } end
    end
    return heroes
end

-- A robot fights at the level that the ladder shows for it; its line-up grows as the rank rises.
local function robotSide(rank, name)
    local row, level = robotOf(rank)
    need(row, "gone")
    local monsters = lists.map(robotHeroes(row), function(hero)
        return { id = hero.id, level = level, position = hero.position }
    end)
    return battle.monsterSide(monsters, name or robotName(rank))
end

-- The ladder's entry of a rank that no player holds. Its leader, the hero in its picture, is one of its line-up: one
-- that no row above pictures (`pictured`), or else another than the row right above (`above`), where it has one.
local function robotEntryOf(rank, pictured, above)
    local row, level = robotOf(rank)
    if not row then return nil end
    local heroes, start = robotHeroes(row), math.floor(rank / 10)
    local function first(free)
        for step = 0, #heroes - 1 do
            local hero = heroes[(start + step) % #heroes + 1].id
            if free(hero) then return hero end
        end
    end
    local leader = first(function(hero) return not pictured[hero] end) or first(function(hero) return hero ~= above end)
        or first(function() return true end) or 0
    return { rank = rank, uid = 0, name = robotName(rank), lv = level, lid = leader, ldid = 0, llv = 3 * level }
end

local function entryOf(holder)
    local leader = lineUp.leader(holder)
    return {
        rank = holder.arena.rank, uid = holder.uid, name = holder.user.name, lv = holder.user.lv,
        lid = leader, ldid = 0, llv = holder.heroes[leader] and holder.heroes[leader].lv or 1,
    }
end

-- The reply members of the ladder: the ranks to show and the players on them and on the top list, the player's own
-- left out. Going down each list, each robot pictures a hero that no row above it does, where its line-up lets it.
local function ladderData(player, data)
    local arena = player.arena
    data.challenge, data.chAvailRanks, data.chRanks = arena, ladderOf(arena.rank), {}
    local held, entries = {}, {}
    for _, holder in ipairs(players.all()) do
        held[holder.arena.rank] = held[holder.arena.rank] or holder
    end
    local function walk(ranks)
        table.sort(ranks)
        local pictured, above = {}, nil
        for _, rank in ipairs(ranks) do
            entries[rank] = entries[rank] or (held[rank] and entryOf(held[rank])) or robotEntryOf(rank, pictured, above)
            above = entries[rank] and entries[rank].lid
            if above then pictured[above] = true end
        end
    end
    local top = {}
    for rank = 1, tables.config("PVP_TOPLIST_NUM") do top[rank] = rank end
    walk(top)
    walk({ arena.rank, unpack(data.chAvailRanks) })
    for rank, entry in pairs(entries) do
        if rank ~= arena.rank then data.chRanks[#data.chRanks + 1] = entry end
    end
    table.sort(data.chRanks, function(a, b) return a.rank < b.rank end)
    return data
end

local function pointGrow(rank)
    local growth
    if rank <= 10 then
        growth = math.ceil((10 - rank) ^ 1.5 + 49)
    elseif rank <= 50 then
        growth = math.floor((100 - rank) / 10) + 40
    elseif rank <= 100 then
        growth = math.floor((100 - rank) / 20) + 41
    else
        local scale = math.log(rank / tables.config("PVP_TARGET_RANK_MAX")) / math.log(tables.config("PVP_TARGET_LEVEL_RATIO"))
        growth = math.max(math.floor(scale * 0.25), 0) + 10
    end
    return math.floor(growth / 3)
end

-- Takes a challenge; a win earns the points of the rank held afterwards and some coins.
local function settle(player, outcome, data)
    local arena = player.arena
    arena.rct = arena.rct - 1
    activeness.count(player, "arena")
    data.grade = outcome.grade
    if outcome.won then
        arena.point = arena.point + pointGrow(arena.rank)
        data.drops = awards.grant(player, awards.COIN, 0, WIN_COINS)
    end
    return data, outcome.record
end

local function ownRank(player, rank)
    local arena = ranked(player)
    need(uint(rank) == arena.rank, LADDER_MOVED)
    need(arena.rct > 0, "attempts")
    return arena
end

function Challenge.init(player)
    ranked(player)
    return ladderData(player, {})
end

function Challenge.info(player)
    return { challenge = ranked(player) }
end

function Challenge.targets(player)
    ranked(player)
    return ladderData(player, {})
end

-- A rank above, held by the player or robot that the client saw there.
function Challenge.challenge(player, args)
    local arena = ownRank(player, args.sRank)
    local target, tid = uint(args.tRank, 1), uint(args.tid)
    need(target < arena.rank and lists.find(ladderOf(arena.rank), function(rank) return rank == target end), LADDER_MOVED)
    local holder = holderOf(target)
    need((holder and holder.uid or 0) == tid, LADDER_MOVED)
    if holder then players.prepare(holder) end
    local outcome = battle.fight({ left = battle.playerSide(player), right = holder and battle.playerSide(holder) or robotSide(target) })
    if not outcome.won then return settle(player, outcome, {}) end
    if holder then takeRank(holder, arena.rank) end
    takeRank(player, target)
    return settle(player, outcome, ladderData(player, {}))
end

-- The training robot of the player's own rank.
function Challenge.challengeNpc(player, args)
    ownRank(player, args.rank)
    local dummy = robotSide(player.arena.rank, tables.row("local", "PvpTrainRobot").text)
    return settle(player, battle.fight({ left = battle.playerSide(player), right = dummy }), {})
end

function Challenge.challengeBoss(player, args)
    local arena = ownRank(player, args.rank)
    need(arena.rank <= tables.config("PVP_RANK_CHANLLENGE_BOSS") and arena.rbt > 0, "attempts")
    arena.rbt = arena.rbt - 1
    local outcome = battle.fight({ left = battle.playerSide(player), right = battle.monsterSide(BOSS, "Arena Warden") })
    return settle(player, outcome, {})
end

-- An exchange costs its points; a rank reward needs the best rank and is taken once. The client keeps both books.
function Challenge.getReward(player, args)
    local arena = ranked(player)
    local row = need(tables.row("pvp_award_info", uint(args.reward)), "gone")
    if row.type == 1 then
        need(arena.point >= row.threshold, TOO_FEW_POINTS)
        arena.point = arena.point - row.threshold
    else
        need(arena.bRank ~= 0 and arena.bRank <= row.threshold, OUT_OF_REACH)
        need(not lists.find(arena.rewards, function(id) return id == row.id end), "claimed")
        arena.rewards[#arena.rewards + 1] = row.id
    end
    return { drops = awards.grant(player, row.itemType, row.itemId, row.itemNum) }
end

-- `arenaNames`: the names of the ladder's robots, by rank, for as many ranks as it takes to give each once.
function protocol.controls.arenaNames()
    local names = {}
    for rank = 1, #FIRST_WORDS * #LAST_WORDS do names[rank] = robotName(rank) end
    return names
end
