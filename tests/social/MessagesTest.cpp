/*
 * Checks the texts that reach the player from outside: mails, the notices of the marquee and the
 * announcements of the day. Small tables given by the tests stand in for the game's templates, and
 * server replies supply the values that fill them. Templates are read through DataManager, which
 * keeps what it has loaded, so a test that changes a table midway purges it before feeding the
 * next reply.
 */
#include "model/announce/AnnounceModel.h"
#include "model/config/ConfigModel.h"
#include "model/mail/MailModel.h"
#include "model/notice/NoticeModel.h"
#include "tests/social/Social.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using test::feedReply;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<unsigned> mailIds(engine::Array* list) {
    std::vector<unsigned> ids;
    for (auto* mail : ArrayOf<mail::MailInfo>(list)) ids.push_back(mail->mailId);
    return ids;
}

// Reading uses notices up: each call takes the next one, and "-" stands for none left. Such a call
// can also send a request for new notices, so what it returns and what was sent are checked
// together.
std::string texts(NoticeModel* notices, int count) {
    std::string shown;
    for (int i = 0; i < count; ++i) {
        engine::String* text = notices->getNextNoticeText(notice::kNoticeListMarquee);
        shown += (text ? text->getValue() : "-") + "|";
    }
    return shown;
}

class Messages : public test::Social {
protected:
    Messages() {
        // Columns are parted by tabs under a header row. A notice template with global 0, here
        // type 15, is not shown in the marquee.
        test::provideTable("data/mail_format",
                           "type\ttext\n2\t%s owes you %d coins.\n7\tCup %s: %s\n8\t%s writes: %s (%s)\n"
                           "9\t%s got %s and %d, %s\n10\t%s was beaten by %s: %s\n27\t%s sent %d gifts.\n");
        test::provideTable("data/notice_template",
                           "type\ttext\tglobal\n10\t[b]%s[/b] reached floor %d\t1\n"
                           "12\t%s lit a beacon\t1\n14\tA plain day\t1\n15\t%s hides\t0\n");
        becomePlayer(812);
    }

    MailModel* mails() const { return models()->getMailModel(); }
    mail::MailInfo* mailById(unsigned id) const { return mails()->getMailByID(id); }
};

}  // namespace

TEST_F(Messages, MailsComeInDisplayOrder) {
    auto events = engine::construct<test::Events>();
    // Unopened attachments come first, with the higher id ahead, then unread mails, then read
    // ones: 4 and 3, 6, 5. Type 258 is 256 + 2, which leaves 2 in the low 8 bits. A mail under
    // friendMails becomes a friend's mail whatever type it was sent with.
    feedReply("Mail_getMails", R"({'mails':[
        {'id':3,'mail_type':258,'att_flag':1,'arAtt':[{'type':6,'coin':200}]},
        {'id':5,'mail_type':2,'is_read':1},
        {'id':4,'mail_type':2,'att_flag':1,'arAtt':[{'type':1,'item':{'itemId':2001,'num':2}},{'type':99}]},
        {'id':6,'mail_type':2}],
        'friendMails':[{'id':9,'mail_type':2,'att_flag':1,'arAtt':[{'type':6,'coin':5}]}]})");
    EXPECT_THAT(mailIds(mails()->getSysMailList()), ElementsAre(4, 3, 6, 5));
    EXPECT_EQ(mailById(3)->mailType, 2) << "the low 8 bits";
    EXPECT_EQ(mailById(4)->attachments.size(), 1u) << "an unknown award is skipped";
    EXPECT_EQ(static_cast<mail::MailInfo*>(mails()->getUserMailList()->objectAtIndex(0))->mailType,
              mail::kMailTypeFriend);
    EXPECT_TRUE(mails()->getHasAttachment());
    EXPECT_TRUE(mails()->isSynced());

    // The arguments are the system and the friend count. Being told of new mails makes the held
    // list out of date, and the same counts a second time send no event.
    mails()->setNewMailsNum(3, 1);
    EXPECT_FALSE(mails()->isSynced());
    events->listen(mails(), {"new mail count update", "new mail count sync", "update mailList"});
    mails()->setNewMailsNum(3, 1);
    EXPECT_THAT(events->take(), IsEmpty());

    // The system count goes from 3 to 2 here and to 1 when the attachment of mail 4 is picked up;
    // the friend count goes from 1 to 0 when mail 9 is deleted.
    mails()->setAllMailsReaded();
    EXPECT_EQ(mails()->getSystemNewNum(), 2u) << "only mail 6 stopped being new: 3 and 4 hold attachments";
    EXPECT_TRUE(mailById(3)->isNew());
    feedReply("Mail_deleteMail", "{}", "{'mailId':3}");
    EXPECT_EQ(mails()->getSystemNewNum(), 2u) << "a read mail with attachments does not lower the count";
    feedReply("Mail_pickup", "{}", "{'id':4}");
    EXPECT_EQ(mails()->getSystemNewNum(), 1u);
    EXPECT_FALSE(mailById(4)->attFlag);
    feedReply("Friend_deleteMail", "{}", "{'mailId':9}");
    EXPECT_EQ(mails()->getFriendNewNum(), 0u);
    EXPECT_THAT(events->take(), ElementsAre("new mail count update", "update mailList", "new mail count update",
                                            "new mail count update", "update mailList"));
    feedReply("User_privileges", "{'newMail':{'normal':4,'friend':2}}");
    EXPECT_EQ(mails()->getNewMailsNum(), 6u);
}

TEST_F(Messages, MailTextsFillTheirTemplates) {
    // Surplus parameters are dropped, such as the 9 in [5,9]. Percent signs and brackets in names
    // and contents are put in as text and not read as a template. For type 9 the values go to
    // fixed slots and not in the order sent: 3 from c, first from b, 2 from a, then the empty end
    // of c. A cup with finalNum 16 has 16 / 2 = 8 matches, and 2 is the final. An unknown hero
    // gives an empty name, missing parameters leave the template unfilled, and a type without a
    // template keeps its content.
    struct Case {
        const char* mail;
        const char* text;
    } cases[] = {
        {"'mail_type':2,'send_user':'Moss','params':[5,9]", "Moss owes you 5 coins."},
        {"'mail_type':2,'send_user':'%s%n[b]','params':[5]", "%s%n[b] owes you 5 coins."},
        {"'mail_type':8,'send_user':'%s%n[b]','content':'100%d %s','params':{'send_id':77}",
         "%s%n[b] writes: 100%d %s ()"},
        {"'mail_type':9,'params':{'b':'first','a':2,'c':[3,'']}", "3 got first and 2, "},
        {"'mail_type':7,'params':{'user1':'Ann','user2':'Bo','finalNum':16}", "Cup AnnVSBo(round of 16 (8 matches)): "},
        {"'mail_type':7,'params':{'user1':'Ann','user2':'Bo','finalNum':2}", "Cup AnnVSBo(final): "},
        {"'mail_type':10,'params':{'wid':999999,'attacker':'Rook'}", " was beaten by Rook: "},  // an unknown hero
        {"'mail_type':27,'params':{'uname':'Wren','num':'4'}", "Wren sent 4 gifts."},
        {"'mail_type':27", "%s sent %d gifts."},
        {"'mail_type':30,'content':'kept as sent %d'", "kept as sent %d"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.mail);
        feedReply("Mail_getMails", fmt::format("{{'mails':[{{'id':1,{}}}]}}", each.mail));
        EXPECT_EQ(mailById(1)->content, each.text);
    }
    // Mail 1 is replaced by each reply, so this looks at the last case, which names no sender.
    EXPECT_EQ(mailById(1)->sendId, 0u);
    feedReply("Mail_getMails", "{'mails':[{'id':1,'mail_type':8,'send_id':3,'params':{'send_id':77}}]}");
    EXPECT_EQ(mailById(1)->sendId, 77u) << "a player's message names its sender in the parameters";
    // The parameters fill both slots, so the attachments do not show in the text. Without
    // parameters, as further down, the attachments are listed in the second slot.
    feedReply("Mail_getMails", R"({'mails':[{'id':1,'mail_type':2,'send_user':'Moss','params':[1],'arAtt':[
        {'type':1,'item':{'itemId':2001,'num':3}},{'type':6,'coin':5000000000},{'type':7,'point':20}]}]})");
    EXPECT_EQ(mailById(1)->content, "Moss owes you 1 coins.");
    test::provideTable("data/mail_format", "type\ttext\n2\t%s: %s\n");
    DataManager::purgeSharedDataManager();
    // 5000000000 is above 4294967295, the most that 32 bits hold, so the coins must be carried in
    // a wider type all the way to the text.
    feedReply("Mail_getMails", R"({'mails':[{'id':1,'mail_type':2,'send_user':'Moss','arAtt':[
        {'type':1,'item':{'itemId':2001,'num':3}},{'type':6,'coin':5000000000},{'type':7,'point':20}]}]})");
    EXPECT_EQ(mailById(1)->content, "Moss: Stamina Draught x3, 5000000000 Coins, 20 Gems");
}

TEST_F(Messages, TheMarqueeShowsNoticesFromTheEnd) {
    NoticeModel* notices = models()->getNoticeModel();
    models()->getConfigModel()->setConfigByKey("NOTICE_MIN_SYNC_INTERVAL", "60");
    // With nothing held, the call returns no text but asks for notices, with time 0 as there was
    // no earlier list.
    EXPECT_EQ(texts(notices, 1), "-|");
    EXPECT_THAT(server.sent(), ElementsAre("System_notice {'list':1,'time':0}"));

    const unsigned asked = serverTime();
    // The last notice is shown first, and the later one for Tam comes before them all. Type 15 is
    // not global and 99 has no template, so four of the six remain. Brackets of the template work
    // as markup, while those in a name are escaped.
    feedReply("System_notice", R"({'notices':[
        {'type':10,'name':'Moss','args':7},{'type':12,'name':'[b]Vex[/b]'},{'type':14},{'type':15,'name':'Ann'},
        {'type':99,'name':'Bo'}]})",
              "{'list':1}");
    feedReply("User_privileges", "{'notice':{'type':12,'name':'Tam'}}");
    EXPECT_EQ(texts(notices, 4),
              "Tam lit a beacon|A plain day|\\[b\\]Vex\\[/b\\] lit a beacon|[b]Moss[/b] reached floor 7|");
    EXPECT_THAT(server.sent(), IsEmpty()) << "asked within the interval";
    // One second past the 60 of the interval, an empty marquee may ask again, and the request
    // carries the time noted above.
    test::setServerTime(asked + 61);
    EXPECT_EQ(texts(notices, 1), "-|");
    EXPECT_THAT(server.sent(), ElementsAre(fmt::format("System_notice {{'list':1,'time':{}}}", asked)));
    EXPECT_NE(notices->getTipsInfo()->getDialog(), nullptr);

    test::provideTable("data/notice_template",
                       "type\ttext\tglobal\n2\t%s promoted %s to %d\t1\n"
                       "6\t%s won %d: %s\t1\n");
    DataManager::purgeSharedDataManager();
    // Fetched again after the purge, before new notices are fed.
    notices = models()->getNoticeModel();
    feedReply("User_privileges", "{'notice':{'type':6,'name':'Bo','args':{'times':3,'drop':{'type':6,'coin':9}}}}");
    feedReply("User_privileges", "{'notice':{'type':2,'name':'Ann','args':{'wid':99999,'up':2}}}");
    feedReply("User_privileges", "{'notice':{'type':2,'name':'Ann','args':{'wid':101,'up':2}}}");
    // The colour tag is added by the model and must stay active, while the brackets that belong to
    // the hero's name are escaped. The colour itself is left open to any six digits after FF.
    EXPECT_THAT(
        texts(notices, 1),
        testing::MatchesRegex(R"(Ann promoted \[color=FF[0-9a-f]{6}\]\\\[Tam Reedcutter\\\]\[/color\] to 2\|)"));
    EXPECT_EQ(texts(notices, 1), "Bo won 3: Coins|") << "an unknown hero drops its notice";
}

TEST_F(Messages, AnnouncementsOfTheDay) {
    // The columns min and max are days counted from 1 on the day of registering. "Second and
    // third" is shown one day after it, on day 2, but not three days after, on day 4. With max 0,
    // a min of 1 is shown on each day tried and a min of 3 on none. The content holds a backslash
    // and an n, which become a line break.
    test::provideTable("data/announce",
                       "id\ttitle\tcontent\tmin\tmax\timg\tnav\ttag\turl\n"
                       "1\tAlways\ta\\nb\t1\t0\t\t0\t0\t\n"
                       "2\tSecond and third\t\t2\t3\timages/item/1001.png\t20\t0\t\n"
                       "3\tNever\t\t3\t0\t\t0\t0\t\n");
    const unsigned day = TimeUtil::kDay;
    auto titles = [] {
        std::vector<std::string> found;
        for (auto* each : ArrayOf<announce::AnnounceInfo>(models()->getAnnounceModel()->getAnnounceList()))
            found.push_back(each->getTitle());
        return found;
    };
    // Within this test the name hides the fixture's server.
    const std::string server = "[{'title':'News','module':1203},{'title':'Plain','module':0,'url':''}]";
    for (auto [registered, expected] :
         {std::pair{0u, std::vector<std::string>{"News", "Plain", "Always"}},
          std::pair{1u, std::vector<std::string>{"News", "Plain", "Always", "Second and third"}},
          std::pair{3u, std::vector<std::string>{"News", "Plain", "Always"}}}) {
        // Moving the registration back stands for days going by. Each parse builds the list anew,
        // the server's entries first and then the table's rows for that day.
        test::receive(fmt::format("'user':{{'reg_ts':{}}}", serverTime() - registered * day));
        models()->getAnnounceModel()->parseAnnounces(test::json(server));
        EXPECT_EQ(titles(), expected) << registered << " days after registering";
    }
    auto* first =
        static_cast<announce::AnnounceInfo*>(models()->getAnnounceModel()->getAnnounceList()->objectAtIndex(0));
    // The module packs two numbers: 1203 / 100 is 12, the type, and the remainder 3 is the tag. A
    // module of 0 with an empty url leads nowhere.
    EXPECT_EQ(first->getNavType(), 12u);
    EXPECT_EQ(first->getNavTag(), 3u);
    auto* plain =
        static_cast<announce::AnnounceInfo*>(models()->getAnnounceModel()->getAnnounceList()->objectAtIndex(1));
    EXPECT_FALSE(plain->isNeedNav());
    auto* local =
        static_cast<announce::AnnounceInfo*>(models()->getAnnounceModel()->getAnnounceList()->objectAtIndex(2));
    EXPECT_EQ(local->getContent(), "a\nb");
    // The row names no picture and so gets this size.
    EXPECT_EQ(local->getPicSize(), engine::Size(512, 60));

    // With this setting on, the table's own rows are left out and the server's entries stay.
    models()->getConfigModel()->setConfigByKey("IN_APPROVAL", "1");
    models()->getAnnounceModel()->parseAnnounces(test::json(server));
    EXPECT_EQ(titles(), (std::vector<std::string>{"News", "Plain"}));
}
