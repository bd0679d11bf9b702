-- World, guild and private chat. Each channel keeps its latest messages; ids rise in each channel.
local Chat = service("Chat")

local KEEP = 50
local TEXT, LIMIT = 1, 150 -- bytes

local function channel(name)
    return store.section("chat", function(chat) chat.world, chat.guilds, chat.private = {}, {}, {} end)[name]
end

local function post(list, message)
    message.id = (list[#list] and list[#list].id or 0) + 1
    message.ts, message.type = clock.now(), TEXT
    list[#list + 1] = message
    if #list > KEEP then table.remove(list, 1) end
end

local function since(list, id, keep)
    return lists.filter(list, function(message) return message.id >= id and (not keep or keep(message)) end)
end

local function text(args)
    return need(type(args.msg) == "string" and #args.msg > 0 and #args.msg <= LIMIT and args.msg)
end

local function guildOf(player) return player.guild and player.guild.gid or 0 end

local function mine(player)
    return function(message) return message.uid == player.uid or message.friendid == player.uid end
end

function Chat.getWorld(_, args) return { chatMsg = since(channel("world"), uint(args.id)) } end

function Chat.getGuild(player, args)
    need(uint(args.gid) == guildOf(player) and args.gid ~= 0)
    return { chatMsg = since(channel("guilds")[args.gid] or {}, uint(args.id)) }
end

function Chat.getPrivateChats(player, args) return { privateChats = since(channel("private"), uint(args.id), mine(player)) } end

-- 0 nothing new, 2 news in the guild, 1 news in the world.
function Chat.chkNew(player, args)
    local news = 0
    if #since(channel("world"), uint(args.wLid)) > 0 then news = 1 end
    local gid = guildOf(player)
    if gid ~= 0 and #since(channel("guilds")[gid] or {}, uint(args.gLid)) > 0 then news = 2 end
    return { chatNew = news, privateChatNew = #since(channel("private"), uint(args.pLid), mine(player)) }
end

function Chat.sendWorld(player, args)
    local change = bag.take(player, tables.config("ITEM_CHAT"), 1)
    post(channel("world"), { uid = player.uid, name = player.user.name, msg = text(args) })
    return { item_change = change }
end

function Chat.sendGuild(player, args)
    local gid = need(guildOf(player) ~= 0 and guildOf(player))
    local guilds = channel("guilds")
    guilds[gid] = guilds[gid] or {}
    post(guilds[gid], { uid = player.uid, name = player.user.name, msg = text(args) })
    return {}
end

function Chat.sendPrivateChat(player, args)
    local peer = need(players.get(uint(args.id)))
    need(peer.uid ~= player.uid)
    post(channel("private"), { uid = player.uid, friendid = peer.uid, msg = text(args) })
    return {}
end
