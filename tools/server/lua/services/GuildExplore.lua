-- The guild boss: each week a guild walks a map of fifteen stages, its members attacking the boss of the current one.
-- The boss's health, the exploit and the wounded are kept per guild and week; `player.guildExplore` holds a member's
-- attacks, exploit, kits and claimed stage rewards. The guild's peers take part, so rankings and rescues have mates.
local GuildExplore = service("GuildExplore")
local guilds = require("services.Guild")

local NO_GUILD, ALREADY_RESCUED, NO_DATA = "3504", "3531", "3536"
local STAGES, WEEK, MONDAY = 15, 7 * 86400, 4 * 86400 -- the first Monday after the epoch
local BUFF_GAIN = 0.05 -- of a stat, for each level of its buff
local WOUND = 0.5 -- what a wounded member keeps of his strength
local KITS = 3
-- The boss of each stage, and how it grows along the map.
local BOSSES = { 709, 705, 702, 704, 711, 703, 707, 712, 706, 714, 708, 710, 716, 713, 718 }

local function weekNow() return math.floor((clock.now() - MONDAY) / WEEK) end

local function waiting()
    local hour = math.floor((clock.now() - clock.startOfDay()) / clock.HOUR)
    return hour >= tables.config("GUILDBOSS_WAIT_TIME1") and hour < tables.config("GUILDBOSS_WAIT_TIME2")
end

local function freshWeek(share)
    share.week, share.exploit, share.exploreReward, share.globalReward = weekNow(), 0, {}, 0
    share.wounded, share.addBuffTs, share.exploitMakeUp = 0, 0, 0
end

players.share("guildExplore", function(share)
    freshWeek(share)
    share.gid, share.kit = 0, {}
    share.availTimes, share.paidTimes, share.exploit_today = tables.config("GUILDBOSS_FREE_TIMES"), tables.config("GUILDBOSS_PAID_TIMES"), 0
end)

players.onNewDay(function(player)
    local share = player.guildExplore
    share.availTimes, share.paidTimes, share.exploit_today = tables.config("GUILDBOSS_FREE_TIMES"), tables.config("GUILDBOSS_PAID_TIMES"), 0
end)

-- The member's share for this week in his present guild.
local function mine(player)
    local share = player.guildExplore
    if share.week ~= weekNow() or share.gid ~= player.guild.gid then
        freshWeek(share)
        share.gid = player.guild.gid
    end
    return share
end

-- The strength of a line-up, as the rankings and the wounded list show it.
local function fightOf(player)
    local total = 0
    for _, unit in ipairs(battle.playerSide(player).units) do
        if unit.max_hp > 1 then total = total + unit.max_hp / 8 + unit.attack + unit.defence end
    end
    return math.floor(total)
end

local function sections()
    return store.section("guildExplore", function(section) section.guilds = {} end)
end

-- Peers of the guild fought already this week: some exploit each, rescues by the first, and the last lies wounded.
local function seedPeers(state, guild)
    local mates = lists.values(lists.filter(lists.map(guild.members, players.get), peers.is))
    for place, peer in ipairs(mates) do
        local share = mine(peer)
        share.exploit = 130000 - 30000 * place + guild.id * 37 % 900
        share.exploit_today = math.floor(share.exploit / 4)
        state.exploit = state.exploit + share.exploit
        state.rescues[tostring(peer.uid)] = math.max(3 - place, 0)
        if place == #mates and place > 1 then
            share.wounded, share.addBuffTs = 1, clock.now()
            state.wounded[#state.wounded + 1] = { uid = peer.uid, rescuer = "" }
        end
    end
    -- Old guilds without peers have fought too.
    state.exploit = state.exploit + #guild.fixed * (4000 + guild.id * 613 % 3000)
end

-- The guild's exploration of this week, begun at the first stage.
local function stateOf(guild)
    local key = tostring(guild.id)
    local state = sections().guilds[key]
    if state and state.week == weekNow() then return state end
    state = { gid = guild.id, week = weekNow(), cur = 1, hp = 1, exploit = 0, wounded = {}, rescues = {} }
    sections().guilds[key] = state
    seedPeers(state, guild)
    return state
end

-- The player's guild, old enough to explore, with its exploration and his share.
local function joined(player)
    local guild = need(guilds.guildOf(player), NO_GUILD)
    need(clock.day(guild.create_ts) < clock.day(), NO_DATA)
    return guild, stateOf(guild), mine(player)
end

local function weatherOf(guild) return (clock.day() + guild.id) % 5 end

-- A level for each stage passed, in turn over the five buffs.
local function buffsOf(state)
    local levels = { 0, 0, 0, 0, 0 }
    local passed = state.cur == 0 and STAGES or state.cur - 1
    for stage = 1, passed do
        local kind = (stage - 1) % 5 + 1
        levels[kind] = levels[kind] + 1
    end
    return levels
end

local function exploreRecord(state)
    return { id = state.gid, guildId = state.gid, curExplore = state.cur, exploit = state.exploit, hpPct = state.hp, week = tostring(state.week) }
end

local function userRecord(player, share)
    return {
        id = player.uid, userId = player.uid, guildId = share.gid, week = share.week, availTimes = share.availTimes,
        paidTimes = share.paidTimes, wounded = share.wounded, addBuffTs = share.addBuffTs, exploit = share.exploit,
        exploit_today = share.exploit_today, exploitMakeUp = share.exploitMakeUp, kit = json.object(lists.copy(share.kit)),
        globalReward = share.globalReward, exploreReward = share.exploreReward,
    }
end

local function buffRecord(state)
    local levels = buffsOf(state)
    return json.object({ ["1"] = levels[1], ["2"] = levels[2], ["3"] = levels[3], ["4"] = levels[4], ["5"] = levels[5] })
end

function GuildExplore.Get(player)
    local guild, state, share = joined(player)
    return {
        guildExplore = exploreRecord(state), guildExploreUser = userRecord(player, share), weather = weatherOf(guild),
        guildExploreBuffAdd = buffRecord(state),
    }
end

function GuildExplore.refreshDate(player)
    local _, state, share = joined(player)
    return { guildExplore = exploreRecord(state), totalExploit = state.exploit, addBuffTs = share.addBuffTs }
end

-- The first kit that the member owns, taken; nil when he has none.
local function takeKit(share)
    for id = 1, KITS do
        local count = share.kit[tostring(id)] or 0
        if count > 0 then
            share.kit[tostring(id)] = count - 1
            return id
        end
    end
end

local function heal(state, uid)
    state.wounded = lists.values(lists.filter(state.wounded, function(entry) return entry.uid ~= uid end))
end

-- The attackers with the guild's buffs, and at half strength while wounded.
local function attackers(player, state, share)
    local side = battle.playerSide(player)
    local levels = buffsOf(state)
    local gains = { attack = 1 + BUFF_GAIN * (levels[1] + levels[5]), defence = 1 + BUFF_GAIN * levels[2], hp = 1 + BUFF_GAIN * levels[3] }
    local kept = share.wounded ~= 0 and WOUND or 1
    for _, unit in ipairs(side.units) do
        unit.attack = unit.attack * gains.attack * kept
        unit.defence = unit.defence * gains.defence
        unit.max_hp = math.max(math.floor(unit.max_hp * gains.hp * kept), 1)
        unit.hp = unit.max_hp
        unit.speed = unit.speed * (1 + BUFF_GAIN * levels[4])
    end
    return side
end

-- The boss of the stage, with the health that the guild has left it.
local function bossSide(stage, hp)
    local side = battle.monsterSide({
        { id = BOSSES[stage], level = 40 + 2 * stage, strength = 200 + 40 * stage, position = 1, boss = true },
    }, tables.row("guildboss_map", stage) and tables.row("guildboss_map", stage).name or nil)
    local boss = side.units[1]
    boss.hp = math.max(math.floor(boss.max_hp * hp), 1)
    return side, boss
end

function GuildExplore.fight(player, args)
    local _, state, share = joined(player)
    need(not waiting(), "notReady")
    need(state.cur ~= 0, "gone")
    local data = {}
    if uint(args.ispay, 0, 1) == 1 then
        need(share.availTimes == 0 and share.paidTimes > 0, "attempts")
        user.pay(player, { point = tables.config("GUILDBOSS_ATTACK_COST") })
        share.paidTimes = share.paidTimes - 1
        data.user = user.record(player)
    else
        need(share.availTimes > 0, "attempts")
        share.availTimes = share.availTimes - 1
    end
    -- A kit binds the wound before the attack.
    if share.wounded ~= 0 and takeKit(share) then
        share.wounded, share.addBuffTs = 0, 0
        heal(state, player.uid)
    end
    local right, boss = bossSide(state.cur, state.hp)
    local outcome = battle.fight({ left = attackers(player, state, share), right = right, map = 0 })
    local bossLeft = outcome.right.units[1] and outcome.right.units[1].hp or boss.hp
    local damage = boss.hp - bossLeft
    local exploit = math.floor(damage / 10) + (bossLeft == 0 and 1000 or 0)
    share.exploit, share.exploit_today, state.exploit = share.exploit + exploit, share.exploit_today + exploit, state.exploit + exploit
    if bossLeft == 0 then
        state.cur, state.hp = state.cur < STAGES and state.cur + 1 or 0, 1
    else
        state.hp = bossLeft / boss.max_hp
    end
    if not outcome.won then
        share.wounded, share.addBuffTs = 1, clock.now()
        heal(state, player.uid)
        state.wounded[#state.wounded + 1] = { uid = player.uid, rescuer = "" }
    end
    data.guildExplore, data.guildExploreUser, data.grade = exploreRecord(state), userRecord(player, share), outcome.grade
    return data, outcome.record
end

local function mates(guild)
    return lists.map(guild.members, players.get)
end

function GuildExplore.getWoundedList(player)
    local _, state = joined(player)
    return {
        woundedList = lists.map(state.wounded, function(entry)
            local mate = players.get(entry.uid)
            return { userId = mate.uid, uname = mate.user.name, userLv = mate.user.lv, fight = fightOf(mate), rescueName = entry.rescuer }
        end),
    }
end

function GuildExplore.rescue(player, args)
    local _, state, share = joined(player)
    local uid = uint(args.woundedId)
    need(uid ~= player.uid, "invalid")
    local entry = need(lists.find(state.wounded, function(each) return each.uid == uid end), "gone")
    need(entry.rescuer == "", ALREADY_RESCUED)
    user.pay(player, { coin = tables.config("GUILDBOSS_RESCUE_COST") })
    entry.rescuer = player.user.name
    local mate = players.get(uid)
    mine(mate).wounded, mine(mate).addBuffTs = 0, 0
    local key = tostring(player.uid)
    state.rescues[key] = (state.rescues[key] or 0) + 1
    local kit = (state.rescues[key] - 1) % KITS + 1
    share.kit[tostring(kit)] = (share.kit[tostring(kit)] or 0) + 1
    return { newKit = kit, user = user.record(player) }
end

local function byDescending(list, field)
    table.sort(list, function(a, b)
        if a[field] ~= b[field] then return a[field] > b[field] end
        return a.userId < b.userId
    end)
    return list
end

function GuildExplore.memberRank(player)
    local guild = joined(player)
    local rows = lists.map(mates(guild), function(mate) return { userId = mate.uid, uname = mate.user.name, exploit = mine(mate).exploit } end)
    return { exploitRankList = byDescending(rows, "exploit") }
end

function GuildExplore.rescueTimeRank(player)
    local guild, state = joined(player)
    local rows = lists.map(mates(guild), function(mate)
        return { userId = mate.uid, uname = mate.user.name, rescueTimes = state.rescues[tostring(mate.uid)] or 0 }
    end)
    return { resureRankList = byDescending(rows, "rescueTimes") }
end

local RANKED = 20

function GuildExplore.guildRank(player)
    joined(player)
    local rows = {}
    for _, guild in pairs(guilds.world().list) do
        local power = 0
        for _, mate in ipairs(mates(guild)) do power = power + fightOf(mate) end
        for _, fixed in ipairs(guild.fixed) do power = power + fixed.user_lv * 1500 end
        rows[#rows + 1] = { gName = guild.name, totalFight = power, exploit = stateOf(guild).exploit, userId = guild.id }
    end
    table.sort(rows, function(a, b)
        if a.exploit ~= b.exploit then return a.exploit > b.exploit end
        return a.userId < b.userId
    end)
    local top = {}
    for place = 1, math.min(RANKED, #rows) do
        local row = rows[place]
        top[place] = { gName = row.gName, totalFight = row.totalFight, exploit = row.exploit }
    end
    return { guildExploreList = top }
end

-- A stage's reward, once the guild has passed the stage, once a week.
function GuildExplore.getExploreReward(player, args)
    local _, state, share = joined(player)
    local stage = uint(args.id, 1, STAGES)
    need(state.cur == 0 or stage < state.cur, "notReady")
    need(not lists.find(share.exploreReward, function(id) return id == stage end), "claimed")
    local rows = lists.values(tables.where("guildboss_explorereward", { stage = stage }))
    need(#rows > 0, "gone")
    share.exploreReward[#share.exploreReward + 1] = stage
    local drops = awards.grantAll(player, lists.map(rows, function(row) return { row.type, row.dropId, row.count } end))
    return { exploreReward = share.exploreReward, drops = drops }
end

function GuildExplore.getTotalExploit(player)
    local _, state = joined(player)
    return { totalExploit = state.exploit }
end

-- A reward of the guild's total exploit, once it is reached; each is a bit of "globalReward".
function GuildExplore.getTotalExploitReward(player, args)
    local _, state, share = joined(player)
    local id = uint(args.id, 1, 30)
    local rows = lists.values(tables.where("guildboss_globalreward", { reward = id }))
    need(#rows > 0, "gone")
    need(state.exploit >= rows[1].need, "notReady")
    local bit = 2 ^ (id - 1)
    need(math.floor(share.globalReward / bit) % 2 == 0, "claimed")
    share.globalReward = share.globalReward + bit
    local drops = awards.grantAll(player, lists.map(rows, function(row) return { row.type, row.dropId, row.count } end))
    return { globalReward = share.globalReward, drops = drops }
end

-- For scenarios: puts the last player into the sample guild of that name, founded long ago; sets the boss of his
-- guild to `stage` with `hp` of its health left.
function protocol.controls.guildExplore(args)
    local player = need(players.get(store.section("status").lastLogin or 0), "gone")
    if args.join then
        local guild = need(lists.find(guilds.world().list, function(each) return each.name == args.join end), "gone")
        local held = guilds.guildOf(player)
        if held then held.members = lists.values(lists.filter(held.members, function(uid) return uid ~= player.uid end)) end
        player.guild.gid = guild.id
        guild.members[#guild.members + 1] = player.uid
    end
    local guild = need(guilds.guildOf(player), NO_GUILD)
    local state = stateOf(guild)
    if args.stage then state.cur = uint(args.stage, 0, STAGES) end
    if args.hp then state.hp = need(type(args.hp) == "number" and args.hp > 0 and args.hp <= 1 and args.hp) end
    return { gid = guild.id, guildExplore = exploreRecord(state), wounded = state.wounded }
end
