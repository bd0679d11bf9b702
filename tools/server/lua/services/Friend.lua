-- Friends: requests both ways, daily gifts, search, messages as friend mail. The sample world's other players are
-- played by the server: one of them asks every new player to be friends, they accept the player's requests at once,
-- send a gift when befriended, and answer a message.
local Friend = service("Friend")
local Mail = require("services.Mail")
local Dungeon = require("services.FriendDungeon")

local GIFT = { type = awards.POWER, id = 0, count = 5 }
local RECOMMENDED = 5
local MESSAGE_LIMIT = 90 -- bytes
local FIRST_ASKER = 1 -- the roster's first peer

players.share("friends", function(friends, player)
    friends.list, friends.requests, friends.sent, friends.gifts = {}, {}, {}, json.object()
    if not peers.is(player) then friends.requests[1] = peers.get(FIRST_ASKER).uid end
end)

-- What a player knows of another: ids, when each last gave the other a gift, and what was collected today.
local function gifts(player, uid)
    local key = tostring(uid)
    player.friends.gifts[key] = player.friends.gifts[key] or { sent = 0, received = 0, collected = 0 }
    return player.friends.gifts[key]
end

local function has(list, uid) return lists.find(list, function(each) return each == uid end) ~= nil end

local function without(list, uid) return lists.filter(list, function(each) return each ~= uid end) end

local function basic(other)
    return { fid = other.uid, name = other.user.name, lv = other.user.lv, lid = lineUp.leader(other), ldid = 0 }
end

local function friendRecord(player, other)
    local record = basic(other)
    local gift = gifts(player, other.uid)
    record.sgTs, record.rgTs = gift.sent, gift.received
    record.gs = gift.collected >= clock.startOfDay() and 1 or 0
    record.lTs = peers.is(other) and clock.now() - 3600 or (other.lastSeen or clock.now())
    local lent = Dungeon.lent(other)
    record.fw, record.bw = lent.fw, lent.bw
    return record
end

local function maximum(player) return user.vip(player).friends end

local function link(player, other)
    need(#player.friends.list < maximum(player), "4403")
    need(#other.friends.list < maximum(other), "4404")
    for _, pair in ipairs({ { player, other }, { other, player } }) do
        local one, two = pair[1], pair[2]
        if not has(one.friends.list, two.uid) then one.friends.list[#one.friends.list + 1] = two.uid end
        one.friends.requests = without(one.friends.requests, two.uid)
        one.friends.sent = without(one.friends.sent, two.uid)
    end
    -- A peer welcomes a new friend with a gift.
    if peers.is(other) then gifts(player, other.uid).received = clock.now() end
end

local function friendOf(player, uid)
    need(has(player.friends.list, uid), "4402")
    return need(players.get(uid), "4402")
end

local function sendGift(player, other)
    local gift = gifts(player, other.uid)
    if gift.sent >= clock.startOfDay() then return false end
    gift.sent = clock.now()
    gifts(other, player.uid).received = clock.now()
    return true
end

local function collect(player, uid)
    local gift = gifts(player, uid)
    if gift.received < clock.startOfDay() or gift.collected >= clock.startOfDay() then return false end
    gift.collected = clock.now()
    return true
end

protocol.onInit(function(player, data) data.newRequest = #player.friends.requests end)

function Friend.getFriends(player)
    return { friends = lists.map(player.friends.list, function(uid) return friendRecord(player, players.get(uid)) end) }
end

function Friend.getRequests(player)
    return { friendRequests = lists.map(player.friends.requests, function(uid) return basic(players.get(uid)) end) }
end

function Friend.getNewRequest(player) return { new = #player.friends.requests } end

function Friend.recommend(player)
    local strangers = {}
    for _, peer in ipairs(peers.all()) do
        if #strangers < RECOMMENDED and peer.uid ~= player.uid and not has(player.friends.list, peer.uid) then
            local record = basic(peer)
            record.requested = has(player.friends.sent, peer.uid)
            strangers[#strangers + 1] = record
        end
    end
    return { strangers = strangers }
end

function Friend.search(player, args)
    local found = need(players.get(uint(args.friendId)), "gone")
    need(found.uid ~= player.uid and found.server == player.server, "gone")
    local record = basic(found)
    record.requested = has(player.friends.sent, found.uid)
    return { stranger = record }
end

function Friend.sendRequest(player, args)
    local other = need(players.get(uint(args.targetId)), "gone")
    need(other.uid ~= player.uid and not has(player.friends.list, other.uid))
    need(#player.friends.list < maximum(player), "4403")
    if has(player.friends.requests, other.uid) or peers.is(other) then
        link(player, other)
    elseif not has(player.friends.sent, other.uid) then
        player.friends.sent[#player.friends.sent + 1] = other.uid
        other.friends.requests[#other.friends.requests + 1] = player.uid
    end
    return {}
end

function Friend.accept(player, args)
    local uid = uint(args.targetId)
    need(has(player.friends.requests, uid), "4407")
    local other = need(players.get(uid), "4407")
    link(player, other)
    return { friend = friendRecord(player, other) }
end

function Friend.refuse(player, args)
    local uid = uint(args.targetId)
    need(has(player.friends.requests, uid), "4407")
    player.friends.requests = without(player.friends.requests, uid)
    local other = players.get(uid)
    if other then other.friends.sent = without(other.friends.sent, player.uid) end
    return {}
end

function Friend.refuseAll(player)
    for _, uid in ipairs(player.friends.requests) do
        local other = players.get(uid)
        if other then other.friends.sent = without(other.friends.sent, player.uid) end
    end
    player.friends.requests = {}
    return {}
end

function Friend.deleteFriends(player, args)
    need(type(args.friends) == "table" and #args.friends > 0)
    for _, id in ipairs(args.friends) do
        local other = friendOf(player, uint(id))
        player.friends.list = without(player.friends.list, other.uid)
        other.friends.list = without(other.friends.list, player.uid)
    end
    return {}
end

function Friend.sendGift(player, args)
    need(sendGift(player, friendOf(player, uint(args.friendId))), "claimed")
    return {}
end

function Friend.sendGiftAll(player)
    local sent = 0
    for _, uid in ipairs(player.friends.list) do
        if sendGift(player, players.get(uid)) then sent = sent + 1 end
    end
    need(sent > 0, "claimed")
    return {}
end

function Friend.receiveGift(player, args)
    need(collect(player, friendOf(player, uint(args.friendId)).uid), "claimed")
    return { drops = awards.grantAll(player, { GIFT }) }
end

function Friend.receiveGiftAll(player)
    local gifts = {}
    for _, uid in ipairs(player.friends.list) do
        if collect(player, uid) then gifts[#gifts + 1] = GIFT end
    end
    need(#gifts > 0, "claimed")
    return { drops = awards.grantAll(player, gifts) }
end

function Friend.sendMail(player, args)
    local other = friendOf(player, uint(args.friendId))
    local text = need(type(args.msg) == "string" and #args.msg > 0 and #args.msg <= MESSAGE_LIMIT and args.msg)
    Mail.sendFriendMail(player, other, text)
    if peers.is(other) then Mail.sendFriendMail(other, player, "Thank you for your words, friend. See you on the road!") end
    return {}
end

function Friend.deleteMail(player, args)
    Mail.deleteFriendMail(player, uint(args.mailId))
    return {}
end
