-- Guilds: those of the sample world, led by its other players, and those that players found. A guild keeps its
-- members by id, its log and its newest notices; applications are kept beside the guilds.
local Guild = service("Guild")
local activeness = require("services.Activity")

local NAME_LIMIT, ANNOUNCEMENT_LIMIT = 27, 90 -- bytes
local PAGE, NOTICE_KEEP, LOG_KEEP = 20, 3, 60
local ALREADY_IN_GUILD, NO_GUILD, NO_APPLICATION, NO_PERMISSION = "3501", "3504", "3509", "3510"
local MEMBER, ASSISTANT, PRESIDENT = 1, 2, 3
local CHIVALRY, OVERLORD = 2, 1
local TREE_PER_ITEM, CONTRIBUTION_PER_ITEM = 100, 10
local LOG_JOIN, LOG_OUT, LOG_KICK, LOG_LEVEL, LOG_KING, LOG_KNIGHT = 1, 2, 3, 4, 7, 8
local NOTICE_ANSWER, NOTICE_OVERLORD, NOTICE_CHIVALRY, NOTICE_SIGN = 1, 2, 3, 4

-- The sample world's guilds: peers by their place in the roster, the first being the president. Guilds without
-- peers are old ones whose members are not in the sample; they keep fixed rows.
local SAMPLE = {
    { name = "Order of the Vale", peers = { 1, 2, 3 }, con = 52000, text = "Beacons lit at dusk. Donate to the trees daily!" },
    { name = "Ashen Pact", peers = { 6, 7 }, con = 30000, text = "We hunt together on weekends." },
    { name = "Moonlit Riverwatch League", peers = { 10 }, con = 48000, text = "Welcome to the Moonlit Riverwatch! Sign in and give every day; together we guard the river." },
    { name = "Lantern Keepers", peers = { 4 }, con = 9000, text = "Quiet folk, steady gifts." },
}
local QUIET = {
    "Thornwatch", "Silver Fen", "Iron Choir", "Duskriders", "Hollow Oak", "Gale Wardens", "Copper Crown",
    "Mistvale", "Red Heron", "Stone Lanterns", "Frostmarch", "Amber Host", "Wolfsong", "Brightwater",
    "Sable Court", "Emberline", "North Gate", "Willow Band", "Cinder Keep", "Moonfall", "Starling Hall",
}
local QUIET_MEMBERS = { "Ysolde Vane", "Garrick Holt", "Mira Sallow" }

local function levelOf(tableName, value)
    local level = 1
    for _, row in ipairs(tables.rows(tableName)) do
        if value >= row.totalExp then level = row.level end
    end
    return level
end

local function newGuild(name, leader, con)
    return {
        id = store.newId("guild", 1), name = name, founder_id = leader, leader_id = leader, con_value = con or 0,
        announcement = "", assis = { 0, 0, 0 }, create_ts = clock.now(), members = {}, fixed = {}, logs = {},
        notices = {}, king_con_value = 0, knight_con_value = 0,
    }
end

local function world()
    return store.section("guilds", function(section)
        section.list, section.applications = {}, {}
        for _, seed in ipairs(SAMPLE) do
            local president = peers.get(seed.peers[1])
            local guild = newGuild(seed.name, president.uid, seed.con)
            guild.announcement, guild.create_ts = seed.text, clock.now() - 30 * clock.DAY
            guild.king_con_value, guild.knight_con_value = seed.con * 10, seed.con
            for place, index in ipairs(seed.peers) do
                local peer = peers.get(index)
                peer.guild.gid, peer.guild.con_value, peer.guild.remain_con_value = guild.id, 900 * place, 300
                guild.members[#guild.members + 1] = peer.uid
                if place == 2 then guild.assis[1] = peer.uid end
            end
            section.list[guild.id] = guild
        end
        for index, name in ipairs(QUIET) do
            local guild = newGuild(name, 0, 40000 - index * 1800)
            guild.create_ts = clock.now() - 60 * clock.DAY
            for place = 1, index % 3 + 1 do
                guild.fixed[place] = { uid = 0, name = QUIET_MEMBERS[place] .. " " .. index, user_lv = 40 - place,
                    con_value = 500 * place, con_lv = place, last_login_ts = clock.now() - place * clock.DAY }
            end
            section.list[guild.id] = guild
        end
    end)
end

players.share("guild", function(share)
    share.gid, share.con_value, share.remain_con_value = 0, 0, 0
    share.sign_ts, share.ques_id, share.ques_ts, share.knight_times, share.king_times = 0, 0, 0, 0, 0
end)

players.onNewDay(function(player) player.guild.knight_times, player.guild.king_times = 0, 0 end)

local function guildOf(player)
    return player.guild.gid ~= 0 and world().list[player.guild.gid] or nil
end

local function need_guild(player) return need(guildOf(player), NO_GUILD) end

local function positionIn(guild, uid)
    if uid == guild.leader_id then return PRESIDENT end
    return lists.find(guild.assis, function(id) return id == uid end) and ASSISTANT or MEMBER
end

local function needOfficer(guild, player)
    need(positionIn(guild, player.uid) ~= MEMBER, NO_PERMISSION)
end

-- A question is on offer once the interval since the last answer has passed.
local function offerQuestion(player)
    local share = player.guild
    if share.gid == 0 or share.ques_id ~= 0 or world().quizPaused then return end
    if clock.now() - share.ques_ts < tables.config("GUILD_QUESTION_INTERVAL") then return end
    local questions = tables.rows("guild_question")
    share.ques_id = questions[(clock.day() + player.uid) % #questions + 1].id
end

-- A president has no knighthood level.
local function memberRow(player)
    local share = player.guild
    local guild = share.gid ~= 0 and world().list[share.gid]
    local leads = guild and guild.leader_id == player.uid
    return {
        uid = player.uid, name = player.user.name, user_lv = player.user.lv, last_login_ts = player.user.last_login_ts,
        con_value = share.con_value, remain_con_value = share.remain_con_value,
        con_lv = leads and 0 or levelOf("guild_knighthood", share.con_value), lid = lineUp.leader(player),
    }
end

local function selfRow(player)
    offerQuestion(player)
    local row, share = memberRow(player), player.guild
    row.gid, row.sign_ts, row.ques_ts, row.ques_id = share.gid, share.sign_ts, share.ques_ts, share.ques_id
    row.knight_times, row.king_times = share.knight_times, share.king_times
    return row
end

local function memberCount(guild) return #guild.members + #guild.fixed end

local function basics(guild)
    return { id = guild.id, name = guild.name, num = memberCount(guild), lv = levelOf("guild_level", guild.con_value) }
end

local function totals(guild)
    local row = basics(guild)
    row.con_value = guild.con_value
    row.king_lv, row.king_con_value = levelOf("tree_overlord_level", guild.king_con_value), guild.king_con_value
    row.knight_lv, row.knight_con_value = levelOf("tree_chivalry_level", guild.knight_con_value), guild.knight_con_value
    return row
end

local function record(guild)
    local row = totals(guild)
    row.founder_id, row.leader_id, row.announcement, row.create_ts = guild.founder_id, guild.leader_id, guild.announcement, guild.create_ts
    row.assis_1, row.assis_2, row.assis_3 = guild.assis[1], guild.assis[2], guild.assis[3]
    row.arUser = lists.map(guild.members, function(uid) return memberRow(players.get(uid)) end)
    for _, fixed in ipairs(guild.fixed) do row.arUser[#row.arUser + 1] = fixed end
    return row
end

local function addLog(guild, kind, params)
    table.insert(guild.logs, 1, { id = store.newId("guildLog", 1), ts = clock.now(), type = kind, params = params })
    if #guild.logs > LOG_KEEP then table.remove(guild.logs) end
end

local function addNotice(guild, player, kind, args)
    local notice = { type = kind, name = player.user.name, args = args, ts = clock.now() }
    table.insert(guild.notices, 1, notice)
    if #guild.notices > 3 * NOTICE_KEEP then table.remove(guild.notices) end
    return notice
end

-- Contribution for the player and the guild; a level the guild reaches goes into its log.
local function contribute(guild, player, amount)
    local before = levelOf("guild_level", guild.con_value)
    guild.con_value = guild.con_value + amount
    player.guild.con_value = player.guild.con_value + amount
    player.guild.remain_con_value = player.guild.remain_con_value + amount
    local after = levelOf("guild_level", guild.con_value)
    if after > before then addLog(guild, LOG_LEVEL, { newLv = after }) end
end

local function gains(guild, player)
    return { guild = totals(guild), guildUser = selfRow(player) }
end

local function whole(player)
    local guild = guildOf(player)
    local data = { guild = guild and record(guild) or { id = 0 }, guildUser = selfRow(player) }
    if guild then data.guildMall = require("services.GuildMall").record(player) end
    return data
end

local function applicationsBy(uid)
    return lists.filter(world().applications, function(application) return application.uid == uid end)
end

local function dropApplications(matches)
    local kept = lists.filter(world().applications, function(application) return not matches(application) end)
    world().applications = lists.values(kept)
end

local function applicationRow(application)
    local player = players.get(application.uid)
    return { id = application.id, gid = application.gid, uid = player.uid, name = player.user.name, lv = player.user.lv,
        fight = user.power(player) * 100 + player.user.lv * 37 }
end

local function join(guild, player)
    player.guild.gid = guild.id
    guild.members[#guild.members + 1] = player.uid
    dropApplications(function(application) return application.uid == player.uid end)
    addLog(guild, LOG_JOIN, { new = player.user.name })
end

local function leave(guild, uid)
    guild.members = lists.values(lists.filter(guild.members, function(id) return id ~= uid end))
    for slot = 1, 3 do
        if guild.assis[slot] == uid then guild.assis[slot] = 0 end
    end
    players.get(uid).guild.gid = 0
end

function Guild.get(player) return whole(player) end

function Guild.create(player, args)
    need(player.guild.gid == 0, ALREADY_IN_GUILD)
    local name = need(type(args.name) == "string" and #args.name > 0 and #args.name <= NAME_LIMIT and args.name)
    need(not lists.find(world().list, function(guild) return guild.name == name end), "nameTaken")
    need(player.user.vip >= tables.config("GUILD_CREATE_CONDITION_VIPLV"), "vip")
    user.pay(player, { point = user.discounted(player, tables.config("GUILD_CREATE_CONDITION_POINT")) })
    local guild = newGuild(name, player.uid, 0)
    world().list[guild.id] = guild
    join(guild, player)
    local data = whole(player)
    data.user = user.record(player)
    return data
end

local function ranked()
    local list = lists.values(world().list)
    table.sort(list, function(a, b)
        if a.con_value ~= b.con_value then return a.con_value > b.con_value end
        return a.id < b.id
    end)
    return list
end

function Guild.getList(player, args)
    local offset, page = uint(args.id), {}
    local list = ranked()
    for index = offset + 1, math.min(offset + PAGE, #list) do page[#page + 1] = basics(list[index]) end
    return { guildBasics = page, guildApplys = lists.map(applicationsBy(player.uid), applicationRow) }
end

-- The guilds whose names hold the text; the reply's data is the list itself.
function Guild.search(_, args)
    local name = need(type(args.name) == "string" and #args.name > 0 and args.name)
    local found = lists.filter(ranked(), function(guild) return guild.name:find(name, 1, true) ~= nil end)
    return lists.map(lists.values(found), basics)
end

function Guild.apply(player, args)
    local guild = need(world().list[uint(args.gid)], "gone")
    local act = uint(args.act, 1, 2)
    local held = lists.find(world().applications, function(a) return a.uid == player.uid and a.gid == guild.id end)
    if act == 2 then
        dropApplications(function(a) return a.uid == player.uid and a.gid == guild.id end)
        return {}
    end
    need(player.guild.gid == 0, ALREADY_IN_GUILD)
    need(not held and #lists.values(applicationsBy(player.uid)) < tables.config("GUILD_APPLICATION_MAX"), "limit")
    local list = world().applications
    list[#list + 1] = { id = store.newId("guildApplication", 1), gid = guild.id, uid = player.uid, ts = clock.now() }
    return {}
end

function Guild.applyList(player)
    local guild = need_guild(player)
    local list = lists.filter(world().applications, function(a) return a.gid == guild.id end)
    return { guildApplys = lists.map(lists.values(list), applicationRow) }
end

function Guild.dealApply(player, args)
    local guild = need_guild(player)
    needOfficer(guild, player)
    local id, act = uint(args.id), uint(args.act, 1, 2)
    local application = need(lists.find(world().applications, function(a) return a.id == id and a.gid == guild.id end), NO_APPLICATION)
    if act == 1 then
        need(memberCount(guild) < tables.config("GUILD_MEMBER_MAX"), "limit")
        local applicant = players.get(application.uid)
        need(applicant.guild.gid == 0, ALREADY_IN_GUILD)
        join(guild, applicant)
    else
        dropApplications(function(a) return a.id == id end)
    end
    return { guild = record(guild), guildUser = selfRow(player) }
end

function Guild.details(_, args)
    return { guild = record(need(world().list[uint(args.gid)], "gone")) }
end

function Guild.position(player, args)
    local guild = need_guild(player)
    local target, pid = uint(args.user), uint(args.pid, 0, 3)
    local mine, theirs = positionIn(guild, player.uid), positionIn(guild, target)
    need(target ~= player.uid and lists.find(guild.members, function(uid) return uid == target end), "gone")
    need(mine == PRESIDENT or (pid == 0 and mine == ASSISTANT and theirs == MEMBER), NO_PERMISSION)
    for slot = 1, 3 do
        if guild.assis[slot] == target then guild.assis[slot] = 0 end
    end
    if pid == 0 then
        leave(guild, target)
        addLog(guild, LOG_KICK, { out = players.get(target).user.name, act = player.user.name })
    elseif pid == ASSISTANT then
        local slot = need(lists.find({ 1, 2, 3 }, function(slot) return guild.assis[slot] == 0 end), "limit")
        guild.assis[slot] = target
    elseif pid == PRESIDENT then
        guild.leader_id = target
    end
    return { guildUser = selfRow(player) }
end

function Guild.quit(player)
    local guild = need_guild(player)
    if guild.leader_id == player.uid then
        need(memberCount(guild) == 1, NO_PERMISSION)
        leave(guild, player.uid)
        dropApplications(function(a) return a.gid == guild.id end)
        world().list[guild.id] = nil
        return {}
    end
    leave(guild, player.uid)
    addLog(guild, LOG_OUT, { out = player.user.name })
    return {}
end

function Guild.substitute(player)
    local guild = need_guild(player)
    local president = players.get(guild.leader_id)
    need(president and clock.now() - president.user.last_login_ts > tables.config("GUILD_LEAVE_TIME"), NO_PERMISSION)
    local mine = positionIn(guild, player.uid)
    for slot = 1, 3 do
        if guild.assis[slot] == player.uid then guild.assis[slot] = president.uid end
    end
    guild.leader_id = player.uid
    return { newConLv = levelOf("guild_knighthood", president.guild.con_value), position = mine }
end

function Guild.update(player, args)
    local guild = need_guild(player)
    needOfficer(guild, player)
    guild.announcement = need(type(args.content) == "string" and #args.content > 0 and #args.content <= ANNOUNCEMENT_LIMIT and args.content)
    return {}
end

function Guild.msg(player, args)
    need_guild(player)
    need(type(args.msg) == "string" and #args.msg > 0)
    return {}
end

function Guild.sign(player)
    local guild = need_guild(player)
    need(player.guild.sign_ts < clock.startOfDay(), "claimed")
    player.guild.sign_ts = clock.now()
    activeness.count(player, "checkIn")
    local amount = tables.config("GUILD_SIGN_CONTRIBUTION")
    contribute(guild, player, amount)
    local data = gains(guild, player)
    data.notice = addNotice(guild, player, NOTICE_SIGN, { value = amount })
    return data
end

function Guild.ques(player, args)
    local guild = need_guild(player)
    offerQuestion(player)
    local question = need(tables.row("guild_question", player.guild.ques_id), "notReady")
    local answer = uint(args.ans, 1, 2)
    player.guild.ques_id, player.guild.ques_ts = 0, clock.now()
    if answer ~= question.right then
        return { res = 2, guildUser = { ques_ts = player.guild.ques_ts } }
    end
    local amount = tables.config("GUILD_QUESTION_CONTRIBUTION")
    contribute(guild, player, amount)
    local data = gains(guild, player)
    data.res = 1
    data.notice = addNotice(guild, player, NOTICE_ANSWER, { value = amount })
    data.drops = awards.grant(player, awards.COIN, 0, 1000)
    return data
end

local function growTree(guild, member, tableName, amount, logKind)
    local before = levelOf(tableName, guild[member])
    guild[member] = guild[member] + amount
    local after = levelOf(tableName, guild[member])
    if after > before then addLog(guild, logKind, { newLv = after }) end
end

function Guild.upgradeTree(player, args)
    local guild = need_guild(player)
    local kind, num = uint(args.type, 1, 2), uint(args.num, 1)
    local share, data = player.guild, nil
    if kind == CHIVALRY then
        need(share.knight_times + num <= tables.config("GUILD_MAX_CHIVALRY_COUNT"), "attempts")
        local change = bag.take(player, tables.config("ITEM_GUILD"), num)
        share.knight_times = share.knight_times + num
        growTree(guild, "knight_con_value", "tree_chivalry_level", num * TREE_PER_ITEM, LOG_KNIGHT)
        contribute(guild, player, num * CONTRIBUTION_PER_ITEM)
        data = gains(guild, player)
        data.guildUser.king_times = nil -- the reply names only the tree it grew
        data.item_change = change
        data.notice = addNotice(guild, player, NOTICE_CHIVALRY, { value = num * CONTRIBUTION_PER_ITEM, num = num })
    else
        local price = need(tables.row("guild_coins", share.king_times + 1), "attempts")
        need(share.king_times < tables.config("GUILD_MAX_OVERLORD_COUNT") and num == price.coins, "attempts")
        user.pay(player, { coin = price.coins })
        share.king_times = share.king_times + 1
        growTree(guild, "king_con_value", "tree_overlord_level", price.coins, LOG_KING)
        contribute(guild, player, price.contribution)
        data = gains(guild, player)
        data.guildUser.knight_times = nil
        data.user = user.record(player)
        data.notice = addNotice(guild, player, NOTICE_OVERLORD, { value = price.contribution, num = price.coins })
    end
    return data
end

function Guild.getLogs(player) return { guildLogs = need_guild(player).logs } end

function Guild.getNotice(player, args)
    local guild, kind = need_guild(player), uint(args.type)
    local list = {}
    for _, notice in ipairs(guild.notices) do
        if (kind == 0 or notice.type == kind) and #list < NOTICE_KEEP then list[#list + 1] = notice end
    end
    return { guildNotices = list }
end

-- A peer of the sample world acts on a guild, for scenarios: `apply` to the guild of `gid` (by default the last
-- player's), or is `away` for that many seconds.
function protocol.controls.guildPeer(args)
    local peer = peers.get(uint(args.peer, 1))
    if args.act == "apply" then
        local gid = args.gid or players.get(store.section("status").lastLogin or 0).guild.gid
        local list = world().applications
        need(peer.guild.gid == 0 and world().list[gid])
        list[#list + 1] = { id = store.newId("guildApplication", 1), gid = gid, uid = peer.uid, ts = clock.now() }
    elseif args.act == "away" then
        peer.user.last_login_ts = clock.now() - uint(args.seconds)
    elseif args.act == "level" then
        peer.user.lv = uint(args.level, 1, 200)
    end
    return { uid = peer.uid, gid = peer.guild.gid }
end

-- Stops or restarts the offering of questions, for scenarios.
function protocol.controls.guildQuiz(args)
    world().quizPaused = args.paused == true
end

return { guildOf = guildOf, world = world }
