-- World, guild and private chat. Each channel keeps its latest messages; ids rise in each channel. Voice messages are
-- files of the data folder, served back under /soundsdir/. The sample world's other players answer private words.
local Chat = service("Chat")

local KEEP = 50
local TEXT, VOICE, LIMIT = 1, 2, 150 -- bytes
local LONGEST_VOICE = 60 -- seconds
local VOICE_LIMIT = 4 * 1024 * 1024 -- bytes
local ANSWER = "Well met! I am out on the road, but I read every word."

local function channel(name)
    return store.section("chat", function(chat) chat.world, chat.guilds, chat.private = {}, {}, {} end)[name]
end

local function post(list, message)
    message.id = (list[#list] and list[#list].id or 0) + 1
    message.ts, message.type = clock.now(), message.type or TEXT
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
    if peers.is(peer) then post(channel("private"), { uid = peer.uid, friendid = player.uid, msg = ANSWER }) end
    return {}
end

-- The uploaded recording, stored under a name of the server's choosing.
local function storeVoice(args, request)
    local length = uint(args.length, 1, LONGEST_VOICE)
    local bytes = need(request and #request.body > 0 and #request.body <= VOICE_LIMIT and request.body)
    local path = "voice-" .. store.newId("voice", 1) .. ".mp3"
    need(shell.writeFile(shell.dataFolder, path, bytes), "fault")
    return path, length
end

function Chat.sendWorldSound(player, args, request)
    local change = bag.take(player, tables.config("ITEM_CHAT"), 1)
    local path, length = storeVoice(args, request)
    post(channel("world"), { uid = player.uid, name = player.user.name, msg = path, type = VOICE, length = length })
    return { item_change = change, soundPath = path }
end

function Chat.sendGuildSound(player, args, request)
    local gid = need(guildOf(player) ~= 0 and guildOf(player))
    local path, length = storeVoice(args, request)
    local guilds = channel("guilds")
    guilds[gid] = guilds[gid] or {}
    post(guilds[gid], { uid = player.uid, name = player.user.name, msg = path, type = VOICE, length = length })
    return { soundPath = path }
end

function Chat.sendPrivateSoundChat(player, args, request)
    local peer = need(players.get(uint(args.id)))
    need(peer.uid ~= player.uid)
    local path, length = storeVoice(args, request)
    post(channel("private"), { uid = player.uid, friendid = peer.uid, msg = path, type = VOICE, length = length })
    return { soundPath = path }
end

protocol.page("Chat_getSoundFile", "/soundsdir/(voice%-%d+%.mp3)$", function(_, name)
    local bytes = shell.readFile(shell.dataFolder, name)
    if not bytes then return { status = 404, body = "No such voice." } end
    return { body = bytes, type = "audio/mpeg" }
end)

-- A peer of the roster says something: { peer = index, channel = "world", "guild" (its own) or "private", msg,
-- voice = seconds, to = uid }.
-- A voice message copies the newest recording that the server holds.
function protocol.controls.chat(args)
    local peer = peers.get(uint(args.peer, 1))
    local message = { uid = peer.uid, name = peer.user.name, msg = args.msg or ANSWER }
    if args.voice then
        local newest = "voice-" .. need(store.section("ids").voice, "gone") .. ".mp3"
        local path = "voice-" .. store.newId("voice", 1) .. ".mp3"
        need(shell.writeFile(shell.dataFolder, path, need(shell.readFile(shell.dataFolder, newest), "gone")), "fault")
        message.msg, message.type, message.length = path, VOICE, uint(args.voice, 1, LONGEST_VOICE)
    end
    if args.channel == "private" then
        message.name, message.friendid = nil, uint(args.to or store.section("status").lastLogin)
        post(channel("private"), message)
    elseif args.channel == "guild" then
        local gid, guilds = need(guildOf(peer) ~= 0 and guildOf(peer)), channel("guilds")
        guilds[gid] = guilds[gid] or {}
        post(guilds[gid], message)
    else
        post(channel("world"), message)
    end
    return message
end
return { channel = channel }
