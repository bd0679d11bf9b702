-- System mail, and the friend mail that friends write to each other. A new player finds a welcome with a gift.
local Mail = service("Mail")
local FRIEND_TYPE = 19

local WELCOME_TYPE = 1
-- Coins and items only: the list shows them as drops without granting them.
local WELCOME_GIFT = { { type = awards.COIN, id = 0, count = 2000 }, { type = awards.ITEM, id = 2001, count = 2 } }

players.share("mail", function(mail)
    mail.list = {
        {
            id = store.newId("mail", 1),
            mail_type = WELCOME_TYPE,
            title = "Welcome to the Vale",
            content = "",
            is_read = false,
            att_flag = true,
            attachments = WELCOME_GIFT,
            send_user = "The Wardens",
            mail_ts = clock.now(),
        },
    }
    mail.friends = {}
end)

local function listed(mail)
    local row = lists.copy(mail)
    row.attachments = nil
    row.arAtt = lists.map(mail.attachments, function(award)
        if award.type == awards.COIN then return { type = award.type, coin = award.count } end
        return { type = award.type, item = { itemId = award.id, num = award.count } }
    end)
    return row
end

local function isNew(mail) return not mail.is_read or (mail.att_flag and #mail.attachments > 0) end

local function find(player, id)
    return need(lists.find(player.mail.list, function(mail) return mail.id == id end), "gone")
end

local function counts(player)
    local unread = lists.filter(player.mail.friends, function(mail) return not mail.is_read end)
    return { normal = #lists.filter(player.mail.list, isNew), friend = #unread }
end

protocol.onInit(function(player, data) data.newMail = counts(player) end)

function Mail.getNew(player) return { newMail = counts(player) } end

function Mail.getMails(player)
    for _, mail in ipairs(player.mail.list) do mail.is_read = mail.is_read or not mail.att_flag end
    local friendMails = lists.map(player.mail.friends, lists.copy)
    for _, mail in ipairs(player.mail.friends) do mail.is_read = true end
    return { mails = lists.map(player.mail.list, listed), friendMails = friendMails }
end

function Mail.deleteMail(player, args)
    local mail = find(player, uint(args.mailId))
    player.mail.list = lists.filter(player.mail.list, function(each) return each ~= mail end)
    return {}
end

function Mail.pickup(player, args)
    local mail = find(player, uint(args.id))
    need(mail.att_flag, "claimed")
    mail.att_flag, mail.is_read = false, true
    return { drops = awards.grantAll(player, mail.attachments) }
end

-- A friend's words, kept in the receiver's friend mail.
function Mail.sendFriendMail(from, to, text)
    table.insert(to.mail.friends, 1, {
        id = store.newId("mail", 1),
        mail_type = FRIEND_TYPE,
        content = text,
        is_read = false,
        att_flag = false,
        send_user = from.user.name,
        send_id = from.uid,
        mail_ts = clock.now(),
    })
end

function Mail.deleteFriendMail(player, id)
    need(lists.find(player.mail.friends, function(mail) return mail.id == id end), "gone")
    player.mail.friends = lists.filter(player.mail.friends, function(mail) return mail.id ~= id end)
end

return Mail
