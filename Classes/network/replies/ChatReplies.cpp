#include "model/chat/ChatModel.h"
#include "model/mail/MailModel.h"
#include "model/notice/NoticeModel.h"
#include "network/Replies.h"

// Chat, mail and the server's notices.
namespace replies {
namespace {

ChatModel* chatModel() { return models()->getChatModel(); }
MailModel* mailModel() { return models()->getMailModel(); }

void newMail(JsonView, JsonView counts) {
    mailModel()->setNewMailsNum(counts["normal"].asUInt(), counts["friend"].asUInt());
}

void parseNotice(JsonView, JsonView notice) {
    models()->getNoticeModel()->parseNotice(notice::kNoticeListMarquee, notice);
}

void chatSendGuild(JsonView args, JsonView data) { chatModel()->parseSendGuild(args, data); }
void chatGetGuild(JsonView args, JsonView data) { chatModel()->parseGuildInfo(args, data); }
void chatSendWorld(JsonView args, JsonView data) { chatModel()->parseSendWorld(args, data); }
void chatGetWorld(JsonView args, JsonView data) { chatModel()->parseWorldInfo(args, data); }
void chatSendPrivate(JsonView args, JsonView data) { chatModel()->parseSendPrivate(args, data); }
void chatGetPrivate(JsonView args, JsonView data) { chatModel()->parsePrivateInfo(args, data); }

void mails(JsonView, JsonView data) { mailModel()->parseMails(data); }
void mailDeleteMail(JsonView args, JsonView) { mailModel()->mailDeleted(args); }
void friendDeleteMail(JsonView args, JsonView) { mailModel()->friendMailDeleted(args); }

void getMailAwards(JsonView args, JsonView) {
    mailModel()->setMailAttAccepted(mailModel()->getMailByID(args["id"].asUInt()));
    showDrops(args);
    logEvent("Mail", "award");
}

void getNotices(JsonView args, JsonView data) {
    models()->getNoticeModel()->parseNotices(args["list"].asUInt(), data["notices"]);
}

const DataKeyRows kDataKeys{
    {"newMail", newMail},
    {"notice", parseNotice},
};

const RequestRows kRequests{
    {"Chat_sendGuild", chatSendGuild},
    {"Chat_getGuild", chatGetGuild},
    {"Chat_sendWorld", chatSendWorld},
    {"Chat_getWorld", chatGetWorld},
    {"Chat_sendPrivateChat", chatSendPrivate},
    {"Chat_getPrivateChats", chatGetPrivate},
    {"Mail_getMails", mails},
    {"Mail_deleteMail", mailDeleteMail},
    {"Friend_deleteMail", friendDeleteMail},
    {"Mail_pickup", getMailAwards},
    {"System_notice", getNotices},
};

}  // namespace
}  // namespace replies
