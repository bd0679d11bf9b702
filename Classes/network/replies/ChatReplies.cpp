/*
 * Routes chat, mail and notice replies to their three models. The rows by data key react to
 * "newMail" and "notice" in a reply whatever the request was, while the rows by request handle the
 * answers to particular calls. Most handlers only choose the model's method and pass the
 * arguments, the data or both.
 */
#include "model/chat/ChatModel.h"
#include "model/mail/MailModel.h"
#include "model/notice/NoticeModel.h"
#include "network/Replies.h"
#include "network/requests/PlayerRequests.h"
#include "network/requests/SocialRequests.h"

// Chat, mail and the server's notices.
namespace replies {
namespace {

ChatModel* chatModel() { return models()->getChatModel(); }
MailModel* mailModel() { return models()->getMailModel(); }

void newMail(JsonView, JsonView counts) {
    mailModel()->setNewMailsNum(counts["normal"].asUInt(), counts["friend"].asUInt());
}

void parseNotice(JsonView, JsonView notice) {
    // A notice that comes under the data key goes to the marquee list; getNotices() instead takes
    // the list from its request.
    models()->getNoticeModel()->parseNotice(notice::kNoticeListMarquee, notice);
}

void chatSendGuild(JsonView args, JsonView data) { chatModel()->parseSendGuild(args, data); }
void chatGetGuild(JsonView args, JsonView data) { chatModel()->parseGuildInfo(args, data); }
void chatSendWorld(JsonView args, JsonView data) { chatModel()->parseSendWorld(args, data); }
void chatGetWorld(JsonView args, JsonView data) { chatModel()->parseWorldInfo(args, data); }
void chatSendPrivate(JsonView args, JsonView data) { chatModel()->parseSendPrivate(args, data); }
void chatGetPrivate(JsonView args, JsonView data) { chatModel()->parsePrivateInfo(args, data); }

void mails(JsonView, JsonView data) { mailModel()->parseMails(data); }
// Deletions are applied from the request's arguments, as the reply's data is not read. Ordinary
// mails and friends' mails have separate methods in the model.
void mailDeleteMail(JsonView args, JsonView) { mailModel()->mailDeleted(args); }
void friendDeleteMail(JsonView args, JsonView) { mailModel()->friendMailDeleted(args); }

void getMailAwards(JsonView args, JsonView) {
    // Only marks the mail's attachment as accepted. This handler grants nothing itself; the popup
    // shows what the drop model holds for the request.
    mailModel()->setMailAttAccepted(mailModel()->getMailByID(args["id"].asUInt()));
    showDrops(args);
    logEvent("Mail", "award");
}

void getNotices(JsonView args, JsonView data) {
    // The list's number is taken from the arguments, the notices themselves from the reply.
    models()->getNoticeModel()->parseNotices(args["list"].asUInt(), data["notices"]);
}

const DataKeyRows kDataKeys{
    {"newMail", newMail},
    {"notice", parseNotice},
};

const RequestRows kRequests{
    {requests::Chat_sendGuild, chatSendGuild},
    {requests::Chat_getGuild, chatGetGuild},
    {requests::Chat_sendWorld, chatSendWorld},
    {requests::Chat_getWorld, chatGetWorld},
    {requests::Chat_sendPrivateChat, chatSendPrivate},
    {requests::Chat_getPrivateChats, chatGetPrivate},
    {requests::Mail_getMails, mails},
    {requests::Mail_deleteMail, mailDeleteMail},
    {requests::Friend_deleteMail, friendDeleteMail},
    {requests::Mail_pickup, getMailAwards},
    {requests::System_notice, getNotices},
};

}  // namespace
}  // namespace replies
