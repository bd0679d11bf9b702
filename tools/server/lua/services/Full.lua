-- The control `full`: makes a player as one months into the game, with long lists on every screen. Companions, made
-- for it, are the player's friends, his guild mates and the people of his chats and ladder.
local Guild = require("services.Guild")
local Chat = require("services.Chat")

local DEFAULTS = {
    equips = 300, messages = 200, friends = 100, requests = 50, mails = 100, members = 50, logs = 200, heroes = 120,
}
local HOME_GUILD = "Order of the Vale"
local LOG_JOIN, LOG_LEVEL = 1, 4
local MAIL_TYPE = 1
local FIRST = { "Ash", "Briar", "Cato", "Dara", "Edda", "Fenn", "Gale", "Hale", "Iris", "Jory", "Kest", "Lark" }
local LAST = { "Holt", "Vane", "Marsh", "Reed", "Stone", "Thorn", "Wick", "Fairweather", "Oakley", "Bell", "Crane", "Dunmore", "Ember" }
local WORDS = {
    "Who is up for the tower tonight?", "Thanks for the gift!", "Boss at half health, hit it now",
    "Selling nothing, buying everything", "The new festival starts tomorrow, save your gems for the wheel",
    "gg", "Need one more for the team dungeon, level 40 or above, bring healers please", "Good morning, Vale!",
}
local HERO_LEVELS = { 10, 25, 40, 60, 80, 100, 120, 140 }

-- The companion at that place, made on first use: ordinary accounts, levels 20 to 79.
local function companion(place)
    local name = FIRST[(place - 1) % #FIRST + 1] .. " " .. LAST[(place - 1) % #LAST + 1] .. " " .. place
    local other = players.open(name, 1)
    players.prepare(other)
    other.user.lv = 20 + place * 7 % 60
    return other
end

local function count(args, name) return uint(args[name] or DEFAULTS[name], 0, 10000) end

local function fillHeroes(player, wanted)
    local bases = lists.filter(tables.rows("warrior_base_info"), function(base) return base.type == 1 and base.id < 700 end)
    table.sort(bases, function(a, b) return a.id < b.id end)
    for place, base in ipairs(bases) do
        if place > wanted then break end
        if not player.heroes[base.id] then
            awards.grant(player, awards.WARRIOR, base.id, 1)
            local hero, level = player.heroes[base.id], HERO_LEVELS[place % #HERO_LEVELS + 1]
            hero.lv, hero.exp = level, heroes.expAt(base.id, level)
        end
        player.souls[base.id] = (player.souls[base.id] or 0) + 10 + place
    end
end

local function fillEquips(player, wanted)
    local kinds = lists.map(tables.rows("equips"), function(row) return row.id end)
    table.sort(kinds)
    local have = #lists.values(player.equips)
    for place = have + 1, wanted do
        gear.add(player, "equips", kinds[place % #kinds + 1], { lv = 1 + place % 90 })
    end
end

local function fillFriends(player, others, friends, requests)
    for place = 1, friends + requests do
        local other = others[place]
        if place <= friends then
            player.friends.list[#player.friends.list + 1] = other.uid
            other.friends.list[#other.friends.list + 1] = player.uid
        else
            player.friends.requests[#player.friends.requests + 1] = other.uid
        end
    end
end

local function fillMail(player, wanted)
    for place = #player.mail.list + 1, wanted do
        local gift = place % 3 == 0
        player.mail.list[#player.mail.list + 1] = {
            id = store.newId("mail", 1), mail_type = MAIL_TYPE, title = "Arena rewards, day " .. place,
            content = "Your rank earned you these rewards.", is_read = place % 2 == 0, att_flag = gift,
            attachments = gift and { { type = awards.COIN, id = 0, count = 1000 * place } } or {},
            send_user = "The Wardens", mail_ts = clock.now() - place * clock.HOUR,
        }
    end
end

local function fillGuild(player, others, members, logs)
    local world = Guild.world()
    local guild = lists.find(world.list, function(each) return each.name == HOME_GUILD end)
    if player.guild.gid ~= guild.id then
        player.guild.gid = guild.id
        guild.members[#guild.members + 1] = player.uid
    end
    for place = 1, #others do
        if #guild.members >= members then break end
        local other = others[place]
        if other.guild.gid == 0 then
            other.guild.gid, other.guild.con_value = guild.id, 100 * place
            guild.members[#guild.members + 1] = other.uid
        end
    end
    for place = #guild.logs + 1, logs do
        local params = place % 10 == 0 and { newLv = 1 + place % 9 } or { new = others[place % #others + 1].user.name }
        guild.logs[place] = { id = store.newId("guildLog", 1), ts = clock.now() - place * clock.HOUR,
            type = place % 10 == 0 and LOG_LEVEL or LOG_JOIN, params = params }
    end
    return guild
end

-- Writes the messages straight into the channels, past what a channel keeps of those sent later.
local function fillChats(player, others, guild, wanted)
    local function add(list, message, place)
        message.id = (list[#list] and list[#list].id or 0) + 1
        message.ts, message.type = clock.now() - (wanted - place) * 30, 1
        message.msg = WORDS[place % #WORDS + 1]
        list[#list + 1] = message
    end
    local world, guilds, private = Chat.channel("world"), Chat.channel("guilds"), Chat.channel("private")
    guilds[guild.id] = guilds[guild.id] or {}
    for place = 1, wanted do
        local other = others[place % #others + 1]
        add(world, { uid = other.uid, name = other.user.name }, place)
        add(guilds[guild.id], { uid = other.uid, name = other.user.name }, place)
        -- A long conversation with the first companion, and one message each from many more.
        local peer = place % 4 == 0 and others[place / 4 + 1] or others[1]
        if place % 2 == 0 then
            add(private, { uid = player.uid, friendid = peer.uid }, place)
        else
            add(private, { uid = peer.uid, friendid = player.uid }, place)
        end
    end
end

-- The arena's first ranks that no peer holds go to companions, so that the top list shows only players.
local function fillLadder(others)
    local held = {}
    for _, each in ipairs(players.all()) do held[each.arena.rank] = true end
    local place = 1
    for rank = 1, 50 do
        if not held[rank] and others[place] then
            others[place].arena.rank, others[place].arena.bRank = rank, rank
            place = place + 1
        end
    end
end

-- { account, heroes, equips, messages, friends, requests, mails, members, logs }: fills the player, by default the
-- last to log in, and returns how long each list now is. Heroes and items are as many as the tables hold.
function protocol.controls.full(args)
    local player = players.target(args)
    local friends, requests = count(args, "friends"), count(args, "requests")
    local others = {}
    for place = 1, math.max(friends + requests, count(args, "members")) do others[place] = companion(place) end
    fillHeroes(player, count(args, "heroes"))
    fillEquips(player, count(args, "equips"))
    fillFriends(player, others, friends, requests)
    fillMail(player, count(args, "mails"))
    local guild = fillGuild(player, others, count(args, "members"), count(args, "logs"))
    fillChats(player, others, guild, count(args, "messages"))
    fillLadder(others)
    return {
        heroes = #lists.values(player.heroes), items = #lists.values(player.bag), equips = #lists.values(player.equips),
        friends = #player.friends.list, requests = #player.friends.requests, mails = #player.mail.list,
        members = #guild.members + #guild.fixed, logs = #guild.logs, world = #Chat.channel("world"),
        guild = #Chat.channel("guilds")[guild.id], private = #Chat.channel("private"),
    }
end
