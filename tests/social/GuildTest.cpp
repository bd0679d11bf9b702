/*
 * Drives GuildModel with server replies and checks the members, trees, notices, logs and shop that
 * come of them, along with the events it sends and the requests it makes. Many tests begin with
 * the guild of four from guildData and then feed the reply to a single action; the third argument
 * of feedReply holds the parameters of the request, from which the model learns whom or what the
 * answer is about. Steps within a test build on each other, so their order matters.
 */
#include "model/config/ConfigModel.h"
#include "model/guild/GuildModel.h"
#include "model/guildboss/GuildBossModel.h"
#include "model/platform/AnalyticsManager.h"
#include "tests/social/Social.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using test::feedReply;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The same id stands as a plain 812 in the JSON texts below; change them together, or the player
// is no longer among the members.
constexpr unsigned kSelf = 812;

// A guild of four: president 900, assistant 901, the player and 902.
std::string guildData(const std::string& extra = "") {
    // Braces are doubled because fmt::format reads the text; the two single pairs take the
    // creation time, ten seconds ago, and extra. The latter lands after guildUser at the top
    // level, so a text passed in must begin with a comma. The contributions are out of order,
    // which lets a test see the sorting.
    return fmt::format(R"({{'guild':{{'id':5,'name':'Ash','lv':2,'con_value':3000,'leader_id':900,'assis_1':901,
        'create_ts':{},'king_lv':1,'king_con_value':30000,'knight_lv':2,'knight_con_value':600,
        'arUser':[{{'uid':900,'con_value':50,'con_lv':0,'last_login_ts':1}},
                  {{'uid':901,'con_value':900,'con_lv':3,'last_login_ts':1}},
                  {{'uid':812,'con_value':400,'con_lv':2}},
                  {{'uid':902,'con_value':700,'con_lv':2,'user_lv':12}}]}},
        'guildUser':{{'uid':812,'gid':5,'con_lv':1,'con_value':1200,'king_times':2,'ques_id':3}}{}}})",
                       serverTime() - 10, extra);
}

class Guilds : public test::Social {
protected:
    Guilds() { becomePlayer(kSelf); }

    GuildModel* guild() const { return models()->getGuildModel(); }
    std::vector<unsigned> memberIds() const {
        return test::each<guild::GuildUserBasics>(guild()->getGuildUser(), &guild::GuildUserBasics::getUserId);
    }
    // Searches the current members on each call and gives nullptr for an id that is not among
    // them, as after a removal.
    guild::GuildUserBasics* member(unsigned id) const { return guild()->getGuildUserBasicsByUserId(id); }
};

}  // namespace

TEST_F(Guilds, TheGuildReplyBuildsMembersAndProgress) {
    auto events = engine::construct<test::Events>();
    events->listen(guild(), {"guild get", "guild tree", "guild mall refresh"});
    feedReply("Guild_get", guildData());
    // Contributions are 900, 700, 400 and 50. The president comes last, so in the player's own
    // guild the position does not lift a member.
    EXPECT_THAT(memberIds(), ElementsAre(901, 902, 812, 900)) << "by contribution";
    // The members' rows carry no position: it is worked out from leader_id and assis_1 of the
    // guild.
    EXPECT_EQ(member(900)->getPosition(), guild::GuildPositionPresident);
    EXPECT_EQ(member(900)->getKnighthoodName(), localText("GuildLeader"));
    EXPECT_EQ(member(901)->getPosition(), guild::GuildPositionAssistant);
    EXPECT_EQ(member(902)->getKnighthoodName(), "Footman");

    guild::GuildUser* self = guild()->getSelfInfo();
    EXPECT_EQ(self->getKnighthoodLevel(), 3u) << "1200 reaches level 3, which starts at 1000";
    EXPECT_EQ(self->getKnighthoodName(), "Sergeant");
    EXPECT_EQ(self->getNextExp(), 1600u);
    EXPECT_EQ(self->getCoinsNeeded(), 30000u) << "the third overlord donation of the day";
    EXPECT_EQ(guild()->getGuildQuestion()->questionID, 3u);
    guild::GuildInfo* info = guild()->getGuildInfo();
    // Progress is counted within the level. Level 2 starts at 1000, so a con_value of 3000 is 2000
    // into it, out of the 4000 that lead to level 3 at 5000.
    EXPECT_EQ(info->getContributionLevel(), 2000u);
    EXPECT_EQ(info->getContributionNext(), 4000u);
    EXPECT_TRUE(info->getIsCreatedToday());
    // What is still to be given: 30000 given and 70000 left make 100000 for the overlord tree, 600
    // and 900 make 1500 for the chivalry tree.
    EXPECT_EQ(guild()->getTreeOverlord()->getItemCountRest(), 70000u);
    EXPECT_EQ(guild()->getTreeChivalry()->getItemCountRest(), 900u);
    EXPECT_THAT(events->take(), ElementsAre("guild tree", "guild get", "guild mall refresh"));

    // With the guild held, the event comes during the call itself, without waiting for a reply, so
    // listeners must be ready before they ask.
    guild()->syncFromServer();
    EXPECT_THAT(events->take(), ElementsAre("guild get")) << "served from memory";
    feedReply("Guild_get", "{'guild':{'id':0}}");
    // The pointer taken before the second reply still shows the current state, because the model
    // updates its guild info in place.
    EXPECT_FALSE(info->getIsCreatedToday());
    EXPECT_EQ(memberIds().size(), 4u) << "a reply without a guild keeps the old members";
    models()->getConfigModel()->setConfigByKey("GUILD_REFRESH_INTERVAL", "5");
    EXPECT_TRUE(guild()->isSynced());
    guild()->resetGuild();
    EXPECT_FALSE(guild()->isSynced());

    // The level is taken over as sent even though no table row describes it, and the rest of the
    // reply does not fail for it.
    feedReply("Guild_get", "{'guild':{'id':5,'king_lv':99}}");
    EXPECT_EQ(guild()->getTreeOverlord()->getLevel(), 99u) << "a level that the table lacks is logged and passed over";
}

// A refresh interval of 0 schedules nothing, rather than forgetting the guild every frame.
// The events that the replies log, in place of the game's analytics.
struct LoggedEvents : AnalyticsManager {
    // Joins event and message with a space, so "Guild message" below is the event "Guild" with the
    // message "message"; the player's own words, "hello", are not logged.
    void logEventWithMsg(const std::string& event, const std::string& message) override {
        logged.push_back(event + " " + message);
    }
    std::vector<std::string> logged;
};

TEST_F(Guilds, AMessageToTheGuildIsLogged) {
    auto* events = new LoggedEvents;
    engine::singletonSlot<AnalyticsManager>() = RefPtr<AnalyticsManager>::adopt(events);
    feedReply("Guild_get", guildData());
    feedReply("Guild_msg", "{}", "{'user':901,'msg':'hello'}");
    EXPECT_THAT(events->logged, ElementsAre("Guild message"));
    AnalyticsManager::purgeAnalyticsManager();
}

TEST_F(Guilds, WithoutARefreshIntervalTheGuildIsKept) {
    models()->getConfigModel()->setConfigByKey("GUILD_REFRESH_INTERVAL", "0");
    // A model of its own, made after the setting is in place, so that no timer from an earlier
    // interval can be at work. An empty reply is enough to make it count as synced.
    RefPtr<GuildModel> fresh = engine::make<GuildModel>();
    fresh->parse({});
    test::passTime(0.5);
    EXPECT_TRUE(fresh->isSynced());
}

TEST_F(Guilds, ContributionRaisesKnighthoodAndLevelsAskAgain) {
    feedReply("Guild_get", guildData());
    // Throws away the requests made so far, so that the check after signing sees just what signing
    // caused.
    server.sent();
    // A sign_ts of today is what makes the player count as signed. The contribution goes from 1200
    // to 2900, so 1700 were added, and 2900 lies in level 4.
    feedReply("Guild_sign", "{'guildUser':{'sign_ts':" + std::to_string(serverTime()) + ",'con_value':2900}}");
    guild::GuildUser* self = guild()->getSelfInfo();
    EXPECT_TRUE(self->getIsSigned());
    EXPECT_EQ(self->getContributionAdded(), 1700u);
    EXPECT_EQ(self->getKnighthoodLevel(), 4u);
    EXPECT_THAT(server.sent(), IsEmpty());
    // A ques_ts marks the question as answered and clears its id. The guild goes from 3000 to
    // 5500, which is 2500 added and 500 into level 3, as that level starts at 5000.
    feedReply("Guild_ques", "{'res':1,'guild':{'lv':3,'con_value':5500},'guildUser':{'ques_ts':7}}");
    EXPECT_EQ(self->getQuestionID(), 0u);
    EXPECT_EQ(guild()->getGuildInfo()->getContributionAdded(), 2500u);
    EXPECT_EQ(guild()->getGuildInfo()->getContributionLevel(), 500u);
    // The request goes out once time passes, not during the reply.
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre("Guild_get")) << "a new guild level brings new guild data";
}

TEST_F(Guilds, PositionsChangeHands) {
    feedReply("Guild_get", guildData());
    // The pid of the request decides the change, since the reply is empty: 2 makes an assistant, 1
    // a plain member again, 0 removes from the guild and 3 hands over the presidency. Member 901
    // holds the first assistant's seat, so 902 gets the second.
    feedReply("Guild_position", "{}", "{'user':902,'pid':2}");
    EXPECT_EQ(guild()->getGuildInfo()->getAssistant2(), 902u);
    EXPECT_EQ(member(902)->getPosition(), guild::GuildPositionAssistant);
    EXPECT_TRUE(member(902)->getFlag());
    feedReply("Guild_position", "{}", "{'user':902,'pid':1}");
    EXPECT_EQ(guild()->getGuildInfo()->getAssistant2(), 0u);
    feedReply("Guild_position", "{}", "{'user':902,'pid':0}");
    EXPECT_EQ(member(902), nullptr);

    // The player takes over from president 900. The newConLv of the reply belongs to the old
    // president, whose level 2 has the name "Footman", while the player's own knighthood level
    // drops to 0 as president.
    feedReply("Guild_substitute", "{'newConLv':2}");
    EXPECT_EQ(guild()->getGuildInfo()->getLeaderID(), kSelf);
    EXPECT_EQ(member(kSelf)->getPosition(), guild::GuildPositionPresident);
    EXPECT_EQ(guild()->getSelfInfo()->getKnighthoodLevel(), 0u);
    EXPECT_EQ(member(900)->getPosition(), guild::GuildPositionMember) << "the old president takes the player's place";
    EXPECT_EQ(member(900)->getKnighthoodName(), "Footman");

    // This works from the step before, which made the player president. The con_lv in the reply is
    // the level the player gets back on stepping down.
    feedReply("Guild_position", "{'guildUser':{'con_lv':2}}", "{'user':901,'pid':3}");
    EXPECT_EQ(guild()->getGuildInfo()->getLeaderID(), 901u);
    EXPECT_EQ(guild()->getSelfInfo()->getPosition(), guild::GuildPositionMember);
    // The player exists twice, as self info and as a row among the members, and both must be
    // brought up to date.
    EXPECT_EQ(member(kSelf)->getKnighthoodName(), guild()->getSelfInfo()->getKnighthoodName());
    EXPECT_EQ(guild()->getPositionByType(4), localText("GuildMember"));
}

TEST_F(Guilds, WhoMayReplaceAnAbsentPresident) {
    // A president whose last login lies further back than these 100 seconds is absent.
    models()->getConfigModel()->setConfigByKey("GUILD_LEAVE_TIME", "100");
    const unsigned now = serverTime();
    // The words away, here and ahead are replaced below by 1, the present time and 50 seconds from
    // now. With the president away, answer 2 means that an assistant is around and 3 that a member
    // with more contribution is, here 902 with 9 against the player's 5. Once 902 is away too, the
    // player is next and the answer is 1. It is also 1 while nobody is absent, so it must be read
    // together with canReplaceBoss. A login ahead of the clock counts as present.
    struct Case {
        const char* members;
        int answer;
        bool absent;
    } cases[] = {
        {"", 1, false},
        {"{'uid':900,'last_login_ts':away},{'uid':901,'last_login_ts':here}", 2, true},
        {"{'uid':900,'last_login_ts':away},{'uid':901,'last_login_ts':away},{'uid':902,'con_value':9,'last_login_ts':"
         "here},"
         "{'uid':812,'con_value':5,'last_login_ts':here}",
         3, true},
        {"{'uid':900,'last_login_ts':away},{'uid':902,'con_value':9,'last_login_ts':away},"
         "{'uid':812,'con_value':5,'last_login_ts':here}",
         1, true},
        {"{'uid':900,'last_login_ts':ahead}", 1, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.members);
        std::string members = engine::replaceAll(each.members, "away", "1");
        members = engine::replaceAll(members, "here", std::to_string(now));
        members = engine::replaceAll(members, "ahead", std::to_string(now + 50));
        // Each reply replaces the whole list of members, so no case sees those of the one before.
        feedReply("Guild_get", "{'guild':{'id':5,'lv':1,'leader_id':900,'assis_1':901,'arUser':[" + members + "]}}");
        EXPECT_EQ(guild()->guildUserCanReplace(), each.answer);
        EXPECT_EQ(guild()->canReplaceBoss(), each.absent);
    }
    feedReply("Guild_get", "{'guild':{'id':5,'leader_id':900,'assis_1':812,'arUser':[{'uid':901,'last_login_ts':" +
                               std::to_string(now) + "}]}}");
    EXPECT_EQ(guild()->guildUserCanReplace(), 1) << "an assistant may always";
    EXPECT_EQ(guild()->getLastLoginDescByInveter(member(901)), "Online lately");
}

TEST_F(Guilds, ApplicationsAndTheListOfGuilds) {
    feedReply("Guild_get", guildData());
    auto events = engine::construct<test::Events>();
    events->listen(guild(), {"guild get list", "guild apply list", "guild get"});
    // The id in the request is the page. The application for guild 8 comes beside the guilds and
    // is matched to its entry by gid. Three pages bring two "guild get list" events, as the
    // ignored one sends none.
    feedReply("Guild_getList", "{'guildApplys':[{'gid':8}],'guildBasics':[{'id':7},{'id':8}]}", "{'id':0}");
    feedReply("Guild_getList", "{'guildBasics':[{'id':9}]}", "{'id':1}");
    feedReply("Guild_getList", "{'guildBasics':[{'id':10}]}", "{'id':2}");
    EXPECT_EQ(test::each<guild::GuildBasics>(guild()->getGuildList(), &guild::GuildBasics::getGuildID),
              (std::vector<unsigned>{7, 8, 10}))
        << "a page that is held already is ignored";
    EXPECT_TRUE(static_cast<guild::GuildBasics*>(guild()->getGuildList()->objectAtIndex(1))->getIsApplied());
    feedReply("Guild_apply", "{}", "{'gid':7,'act':1}");
    EXPECT_TRUE(static_cast<guild::GuildBasics*>(guild()->getGuildList()->objectAtIndex(0))->getIsApplied());
    // Guild 8 came with the first page and is gone with the last, which lists no applications;
    // what remains is the one just made for guild 7.
    EXPECT_EQ(guild()->getSelfApplication()->count(), 1u) << "each page replaces the own applications";

    feedReply("Guild_applyList",
              "{'guildApplys':[{'id':1,'uid':50,'name':'Ann','fight':5},{'id':2,'uid':51,'fight':9}]}");
    // Accepting application 1 moves player 50 from the applications to the members and leaves 51
    // waiting.
    feedReply("Guild_dealApply", "{}", "{'id':1,'act':1}");
    EXPECT_EQ(member(50)->getKnighthoodName(), "Squire") << "seen at once, before the next guild data";
    EXPECT_EQ(guild()->getGuildApplication()->count(), 1u);
    feedReply("Guild_dealApply", "{}", "{'id':44,'act':1}");
    EXPECT_THAT(events->take(), ElementsAre("guild get list", "guild get list", "guild apply list", "guild get",
                                            "guild apply list", "guild get", "guild get"));

    feedReply("Guild_search", "[{'id':12}]", "{'name':'Twelve'}");
    EXPECT_EQ(test::each<guild::GuildBasics>(guild()->getGuildList(), &guild::GuildBasics::getGuildID),
              (std::vector<unsigned>{12}))
        << "a search answers with a bare list";
}

TEST_F(Guilds, OtherGuildsAreKeptUntilAReset) {
    // For another guild the leader comes first, even with con_lv 0, then the higher con_lv, then
    // the higher user_lv. Thus 2 with level 3 precedes 4 and 1 with level 2, and 4 precedes 1 by 9
    // against 5. Being an assistant does not lift 4 above 2.
    feedReply("Guild_details", R"({'guild':{'id':9,'name':'Moor','leader_id':3,'assis_2':4,'arUser':[
        {'uid':1,'con_lv':2,'user_lv':5},{'uid':2,'con_lv':3,'user_lv':1},{'uid':3,'con_lv':0},{'uid':4,'con_lv':2,'user_lv':9}]}})");
    EXPECT_EQ(test::each<guild::GuildUserBasics>(guild()->getOtherGuildUsers(9), &guild::GuildUserBasics::getUserId),
              (std::vector<unsigned>{3, 2, 4, 1}));
    auto* leader = static_cast<guild::GuildUserBasics*>(guild()->getOtherGuildUsers(9)->objectAtIndex(0));
    EXPECT_EQ(leader->getKnighthoodName(), localText("GuildLeader"));
    EXPECT_EQ(leader->getPosition(), guild::GuildPositionPresident);
    EXPECT_EQ(guild()->getOtherGuild(9)->getName(), "Moor");
    // Guild 9 is held, so nothing is asked; after the reset the same call sends a request.
    guild()->syncGuildByID(9);
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), IsEmpty());
    guild()->reset();
    EXPECT_EQ(guild()->getOtherGuild(9), nullptr);
    guild()->syncGuildByID(9);
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre("Guild_details {'gid':9}"));
}

TEST_F(Guilds, NoticesKeepTheNewestFewWithNamesEscaped) {
    models()->getConfigModel()->setConfigByKey("GUILD_OVERLORD_COINS_DIVISOR", "1000");
    EXPECT_EQ(guild()->getGuildNoticeByType(0), nullptr) << "no guild, no notices";
    feedReply("Guild_get", guildData());
    server.sent();
    // The first look at a type returns nothing and asks for it; the notices can be read once the
    // reply is in.
    EXPECT_EQ(guild()->getGuildNoticeByType(2), nullptr);
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre("Guild_getNotice {'type':2}"));
    feedReply("Guild_getNotice", "{'guildNotices':[{'type':2,'name':'Ann','args':{'num':2500,'value':4}},{'type':9}]}",
              "{'type':2}");
    // An empty reply gives type 0 a list of its own, to which notices of other types are added as
    // well.
    feedReply("Guild_getNotice", "{'guildNotices':[]}", "{'type':0}");
    // Each upgrade brings one notice, which goes to the front. Type 2 then shows the last two, so
    // Ann's and A's have dropped out, while type 0 still holds all three.
    for (const char* name : {"A", "B", "[b]C"}) {
        feedReply(
            "Guild_upgradeTree",
            fmt::format(
                "{{'notice':{{'type':2,'name':'{}','args':{{'num':7000,'value':1}}}},'guildUser':{{'king_times':3}}}}",
                name));
    }
    auto marquees = [&](unsigned type) {
        std::vector<std::string> texts;
        for (auto* notice : ArrayOf<guild::GuildNotice>(guild()->getGuildNoticeByType(type)))
            texts.push_back(notice->getMarquee());
        return texts;
    };
    const std::string format =
        "[color=FFF2C14E]%s[/color] gave %d thousand coins to the overlord tree, earning %d contribution.";
    EXPECT_EQ(marquees(2),
              (std::vector<std::string>{formatText(format, "\\[b\\]C", 7, 1), formatText(format, "B", 7, 1)}));
    EXPECT_EQ(marquees(0).size(), 3u);
    // king_times is 3 now, so the next donation is the fourth and costs 40000, against 30000 after
    // two.
    EXPECT_EQ(guild()->getSelfInfo()->getCoinsNeeded(), 40000u);

    // A divisor of 0 leaves the number as it is, 2500, instead of dividing by it.
    models()->getConfigModel()->setConfigByKey("GUILD_OVERLORD_COINS_DIVISOR", "0");
    EXPECT_EQ(guild()->parseOneNotice(test::json("{'type':2,'args':{'num':2500}}"))->getItemNumber(), 2500u);
}

TEST_F(Guilds, LogsFallIntoDaysAndTheShopIntoSlots) {
    // Times are set around the next midnight so that they fall on two days whenever the test runs.
    // Days and the logs within them come newest first: 60 and 30 seconds after midnight are logs 2
    // and 3, 60 and 120 before it are 1 and 4.
    const unsigned midnight = TimeUtil::getStartTimeOfTomorrow(serverTime());
    feedReply("Guild_getLogs", fmt::format(R"({{'guildLogs':[
        {{'id':1,'ts':{},'type':1,'params':{{'new':'Ann'}}}},{{'id':2,'ts':{},'type':3,'params':{{'out':'Bo','act':'Cy'}}}},
        {{'id':3,'ts':{},'type':77}},{{'id':4,'ts':{},'type':4,'params':{{'newLv':5}}}}]}})",
                                           midnight - 60, midnight + 60, midnight + 30, midnight - 120));
    ArrayOf<engine::Array> days(guild()->getGuildLog());
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(test::each<guild::GuildLog>(days.at(0), &guild::GuildLog::getId), (std::vector<unsigned>{2, 3}));
    EXPECT_EQ(test::each<guild::GuildLog>(days.at(1), &guild::GuildLog::getId), (std::vector<unsigned>{1, 4}));
    auto* kick = static_cast<guild::GuildLog*>(days.at(0)->objectAtIndex(0));
    EXPECT_EQ(static_cast<guild::GuildLogKick*>(kick->getParams())->getactname(), "Cy");
    // A log of an unknown type keeps its place in the day but has no parameters, so a reader must
    // check for null.
    EXPECT_EQ(static_cast<guild::GuildLog*>(days.at(0)->objectAtIndex(1))->getParams(), nullptr);

    // A negative refresh count is raised to 0. The remaining contribution stands beside the shop
    // in the reply and goes to the player's own info.
    feedReply("GuildMall_refresh",
              "{'guildMall':{'refresh_count':-2,'items':[3,1,4],'exchange_members':[2]},'remainConValue':40}");
    guild::GuildMall* mall = guild()->getGuildMall();
    EXPECT_EQ(mall->getRefreshCount(), 0);
    EXPECT_EQ(guild()->getSelfInfo()->getRemainContribution(), 40u);
    // The id bought comes from the request and joins the list that held 2, which makes two.
    feedReply("GuildMall_exchange", "{'remainConValue':10}", "{'exchangeId':3}");
    EXPECT_EQ(ArrayOf<engine::String>(mall->getExchangedIdArr()).size(), 2u)
        << "the shop without its data keeps its lists";
    EXPECT_EQ(ArrayOf<engine::String>(mall->getGoodIdArr()).at(2)->getValue(), "4");
    EXPECT_EQ(guild()->getMallGoodsById(5)->awardType, 4);
}

TEST_F(Guilds, LosingTheGuildResetsBothModels) {
    feedReply("Guild_get", guildData());
    feedReply("GuildExplore_Get", "{'guildExplore':{'curExplore':3}}");
    auto events = engine::construct<test::Events>();
    events->listen(guild(), {"guild quit", "guild error no guild"});
    server.sent();
    // This error tells that the player has no guild: the model drops its guild and the exploration
    // model loses its data too.
    test::feedError("Guild_sign", "3504");
    EXPECT_EQ(guild()->getGuildInfo()->getGuildID(), 0u);
    EXPECT_FALSE(models()->getGuildBossModel()->isSynced());
    feedReply("Guild_quit", "{}");
    EXPECT_THAT(events->take(), ElementsAre("guild error no guild", "guild quit"));
    test::passTime(0.1);
    // Losing the guild by error and by quitting leads to two requests for fresh guild data.
    EXPECT_THAT(server.sent(), ElementsAre("Guild_get", "Guild_get"));
}
