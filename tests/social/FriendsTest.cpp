/*
 * Feeds server replies straight into the friends model and checks the state, events and requests
 * that come out of it. The first fixture sets up a player and the cool-down settings; the second
 * builds on it with small chapter tables and two friends who lend warriors. Where a request is
 * expected, the test lets a little time pass before it looks at what the server was sent. Several
 * replies have an empty body, and the model then learns whom they concern from the request's
 * parameters, the third argument of feedReply.
 */
#include "model/config/ConfigModel.h"
#include "model/friends/FriendsModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "tests/social/Social.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using test::feedReply;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the order of the list, so the tests can check sorting as well as membership.
std::vector<unsigned> friendIds(engine::Array* list) {
    return test::each<friends::FriendBasic>(list, &friends::FriendBasic::getFriendID);
}

class Friends : public test::Social {
protected:
    Friends() {
        becomePlayer(812);
        models()->getConfigModel()->setConfigByKey("FRIENDS_REFRESH_CD", "30");
        models()->getConfigModel()->setConfigByKey("FRIENDS_REWARD_CD", "60");
    }

    FriendsModel* model() const { return models()->getFriendsModel(); }
    // Taken from the server's clock, because the gift stamps are compared with the start of the
    // server's day.
    static unsigned dayStart() { return TimeUtil::getStartTimeOfToday(serverTime()); }
};

// A team of two normal chapters and one hero chapter, with what the player has fought.
class TeamDungeon : public Friends {
protected:
    // The base fixture has already made the player. The rows are picked for their edges: chapter 1
    // needs no other chapter, chapter 2 needs chapter 1, and chapter 3 has position 0, which no
    // friend can take. The second hero chapter has an empty fpos cell. Warrior ids tell friend and
    // row apart: 201 and 202 are the front and back of friend 7, 203 and 204 those of friend 8.
    TeamDungeon() {
        test::provideTable("data/team_chapter",
                           "id\tname\tturns\tpos\tunlock\trush\ttype\tdrop\tdetails\tscene\n"
                           "1\tOne\t2\t3\t0\t1\t1\t2001\t1\t1\n2\tTwo\t2\t5\t1\t9\t1\t2001\t1\t1\n"
                           "3\tThree\t2\t0\t2\t9\t1\t2001\t1\t1\n");
        test::provideTable("data/team_battle",
                           "id\tchapter\tturn\teffect\tscene\tleader\n1\t1\t1\t0\t1\t101\n2\t1\t2\t0\t1\t102\n");
        test::provideTable("data/team_chapter_hero",
                           "id\tname\tturns\tfpos\tlv\tunlock\trush\ttype\tdrop\tdetails\tscene\n"
                           "1\tHeroes\t2\t2,4\t20\t0\t1\t1\t2001\t11\t1\n"
                           "2\tMore\t2\t\t40\t1\t9\t1\t2001\t11\t1\n");
        feedReply("Friend_getFriends", R"({'friends':[
            {'fid':7,'name':'Ann','lv':20,'fw':{'wid':201,'f':900},'bw':{'wid':202,'did':501}},
            {'fid':8,'name':'Bo','lv':10,'fw':{'wid':203},'bw':{'wid':204}}]})");
    }

    // The argument is the inside of the friendDungeon object, without its braces; an empty string
    // gives an empty object.
    void dungeon(const std::string& state) { feedReply("Friend_dungeon", "{'friendDungeon':{" + state + "}}"); }
    friends::ChapterInfo* chapter(unsigned id) const { return model()->getChapterByID(id); }
};

}  // namespace

TEST_F(Friends, GiftsOfTheDay) {
    const unsigned start = dayStart();
    feedReply("Friend_getFriends", fmt::format(R"({{'friends':[
        {{'fid':1,'rgTs':{0},'gs':0}},{{'fid':2,'rgTs':{1},'gs':0}},{{'fid':3,'rgTs':{1},'gs':1,'sgTs':{2}}},
        {{'fid':4,'rgTs':{1},'gs':1}},{{'fid':5,'sgTs':{0}}},{{'fid':6,'rgTs':{3}}}]}})",
                                               start, start + 5, start, start - 5));
    // State 1 is a gift received today with gs 0, and state 3 the same with gs 1. State 2 means a
    // gift was sent today, and it wins over gs 1, as friend 3 shows. State 0 is none of these. The
    // edges differ: a received stamp equal to the start of the day does not count yet (friend 1),
    // while a sent stamp equal to it does (friend 5).
    const unsigned expected[] = {0, 1, 2, 3, 2, 0};
    for (unsigned id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(model()->getGiftState(model()->getFriendInfoById(id)), expected[id - 1]);
    }
    engine::Array* ordered = engine::Array::create();
    model()->getFriends(ordered);
    // The states sort as 1, 3, 0, 2, and friends in the same state stay in the order of their ids:
    // 1 before 6, 3 before 5.
    EXPECT_THAT(friendIds(ordered), ElementsAre(2, 4, 1, 6, 3, 5));
    // Friend 2 is the one in state 1; once all gifts are received nobody is left in it.
    EXPECT_TRUE(model()->canOneKeyReceived());
    feedReply("Friend_receiveGiftAll", "{}");
    EXPECT_FALSE(model()->canOneKeyReceived());
    feedReply("Friend_sendGiftAll", "{}");
    EXPECT_FALSE(model()->canOneKeySent());
}

TEST_F(Friends, ListsAndTheirCoolDowns) {
    auto events = engine::construct<test::Events>();
    events->listen(model(), {"friends_get", "friends_new_request", "friends_requests"});
    feedReply("Friend_getFriends", "{'friends':[{'fid':7,'lv':3},{'fid':8,'lv':9}]}");
    // The higher level comes first: 9 before 3.
    EXPECT_THAT(friendIds(model()->getAllFriends()), ElementsAre(8, 7));
    model()->refreshFriendsIfNeeded();
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre("Friend_getFriends")) << "the first list starts no cool-down";
    feedReply("Friend_getFriends", "{'friends':[{'fid':7,'lv':3}]}");
    model()->refreshFriendsIfNeeded();
    EXPECT_TRUE(tipShown(localText("FriendRefreshCD%u", 30u)));

    feedReply("Friend_accept", "{'friend':{'fid':7}}", "{'targetId':7}");
    EXPECT_EQ(model()->getFriendsCount(), 1u) << "a friend held already is not added twice";
    EXPECT_EQ(model()->getRequestsCount(), 0u);
    feedReply("Friend_getNewRequest", "{'new':2}");
    feedReply("Friend_getRequests", "{'friendRequests':[{'fid':20},{'fid':21}]}");
    // The body is empty, so targetId in the request's parameters is what tells the model to drop
    // request 20 and keep 21.
    feedReply("Friend_refuse", "{}", "{'targetId':20}");
    EXPECT_EQ(model()->getRequestsCount(), 1u);
    feedReply("Friend_refuseAll", "{}");
    // The whole sequence since listen() is compared in order, so an extra or missing event from
    // any of the replies above fails here.
    EXPECT_THAT(events->take(), ElementsAre("friends_get", "friends_get", "friends_new_request", "friends_requests",
                                            "friends_new_request", "friends_requests", "friends_new_request",
                                            "friends_requests", "friends_new_request", "friends_requests"));

    feedReply("Friend_recommend", "{'strangers':[{'fid':7},{'fid':30}]}");
    engine::Array* strangers = engine::Array::create();
    model()->getRecommend(strangers);
    // Stranger 7 is left out because he is a friend already.
    EXPECT_THAT(friendIds(strangers), ElementsAre(30));
    feedReply("Friend_sendRequest", "{}", "{'targetId':30}");
    // The list was filled before the request was sent, so the flag has to be set on the very
    // object the model handed out, not on a fresh copy.
    EXPECT_TRUE(static_cast<friends::FriendBasic*>(strangers->objectAtIndex(0))->getHasRequested());

    feedReply("Friend_sendMail", "{}");
    // Exactly 30 seconds after the mail the cool-down must already read 0.
    test::setServerTime(serverTime() + 30);
    EXPECT_EQ(model()->getMsgCD(), 0u);
    EXPECT_FALSE(model()->isFriendsFull()) << "VIP 0 keeps the 20 friends of VIP 1";
}

TEST_F(Friends, HelpRewardsStayDirtyUntilTheirListArrives) {
    EXPECT_TRUE(model()->getRewardsIsDirty());
    feedReply("Friend_getNewReward", "{'newReward':0}");
    EXPECT_TRUE(model()->getRewardsIsDirty()) << "an equal count has not fetched the list";
    // Both getters need the list while it is dirty, yet they must share one request, as the check
    // below shows.
    model()->getFriendHelpRewardList();
    model()->getFriendHelpRewardNum();
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre("Friend_getReward"));
    feedReply("Friend_getReward", "{'dungeonRewards':[{'friendId':7,'fname':'Ann'},{'friendId':8}]}");
    EXPECT_FALSE(model()->getRewardsIsDirty());
    model()->removeFriendRewardById(7);
    model()->removeFriendRewardById(8);
    EXPECT_EQ(model()->getRewardsCount(), 0u) << "never below 0";
    // The model holds 0 rewards and the server now reports 2, so the list it has is out of date.
    feedReply("Friend_getNewReward", "{'newReward':2}");
    EXPECT_TRUE(model()->getRewardsIsDirty());
    feedReply("Friend_rewardAll", "{}");
    EXPECT_EQ(model()->getRewardsCount(), 0u);
}

TEST_F(TeamDungeon, ClearedChaptersUnlockAndSweep) {
    dungeon("");
    EXPECT_TRUE(chapter(1)->getIsUnlock());
    // Its unlock column names chapter 1, which is not cleared yet.
    EXPECT_FALSE(chapter(2)->getIsUnlock());
    EXPECT_TRUE(model()->getChapterHeroByID(1)->getIsUnlock());
    // With tc holding chapter 1, chapter 2 opens. The best clear is now 1, which meets the rush
    // value 1 of chapter 1 but not the 9 of chapter 2.
    dungeon("'cList':[1],'tc':[1],'hcList':[1]");
    EXPECT_TRUE(chapter(2)->getIsUnlock());
    EXPECT_TRUE(chapter(1)->getCanRush());
    EXPECT_FALSE(chapter(2)->getCanRush());
    EXPECT_TRUE(chapter(1)->getIsDone());
    EXPECT_TRUE(model()->getChapterHeroByID(1)->getIsDone()) << "the day's list counts for both modes";
    // An empty list in a reply does clear the day's chapters, while the best clear survives it.
    dungeon("'cList':[]");
    EXPECT_FALSE(chapter(1)->getIsDone());
    EXPECT_EQ(model()->getDungeon()->getMaxClear(), 1u) << "the best clear only rises";
    // An empty cell reads as one position 0, not as an empty list.
    EXPECT_THAT(model()->getChapterHeroByID(2)->getFpos(), ElementsAre(0));
    EXPECT_TRUE(model()->getChapterHeroByID(2)->isLock());
}

TEST_F(TeamDungeon, FriendsLendWarriorsByPosition) {
    // Neighbouring positions share a slot: 1 and 2 give 0, 3 and 4 give 1, 5 gives 2. Position 0
    // has no slot and gives -1.
    const std::pair<unsigned, int> slots[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {0, -1}};
    for (auto [position, slot] : slots) EXPECT_EQ(FriendsModel::getFriendIndex(position), slot) << position;

    // Chapter 1 has its friend's position at 3, so choosing it picks up the warrior who stands
    // there.
    dungeon("'warriors':[{'pos':3,'wid':301,'hp':5}]");
    model()->setSelectedChapter(chapter(1));
    EXPECT_EQ(model()->getDungeon()->getFriendWarrior()->getWID(), 301u) << "the one already standing there";
    model()->selectFriend(model()->getFriendInfoById(7));
    EXPECT_EQ(model()->getDungeon()->getFriendWarrior()->getWID(), 201u) << "position 3 takes the front warrior";
    EXPECT_EQ(model()->getDungeon()->getFriendID(), 7u);

    model()->setSelectedChapter(chapter(3));
    model()->selectFriend(model()->getFriendInfoById(8));
    EXPECT_EQ(model()->getDungeon()->getFriendID(), 7u) << "a chapter without a friend's position takes nobody";

    // In hero mode the position chosen last decides where the friend goes. Position 2 takes friend
    // 7 and then friend 8 with his back warrior 204; position 4 takes friend 7 with his front
    // warrior 201. That leaves two allies from three choices.
    model()->setisHero(true);
    model()->setSeletePos(2);
    model()->selectFriend(model()->getFriendInfoById(7));
    model()->selectFriend(model()->getFriendInfoById(8));
    model()->setSeletePos(4);
    model()->selectFriend(model()->getFriendInfoById(7));
    ArrayOf<friends::DungeonWarriorPos> allies(model()->getDungeon()->getHeroFriendList());
    ASSERT_EQ(allies.size(), 2u);
    EXPECT_EQ(allies.at(0)->getFid(), 8u) << "a second friend at a position replaces the first";
    EXPECT_EQ(allies.at(0)->getWid(), 204u);
    EXPECT_TRUE(model()->getDungeon()->friendHeroIsSelete(201));
    EXPECT_FALSE(model()->getDungeon()->friendHeroIsSelete(202));
    // Being picked does not count as helping; the sweep in the test of the fight button does.
    EXPECT_FALSE(model()->isAssistToday(model()->getFriendInfoById(7)));
    // Passing no friend clears the allies at both positions. `allies` was made before this call,
    // so it must look at the model's own list for the check to hold.
    model()->selectFriend(nullptr);
    EXPECT_TRUE(allies.empty());
}

// The resets used are bounded as they are read, and what is left never goes below zero, however many were used.
TEST_F(TeamDungeon, ResetsLeftNeverGoBelowZero) {
    struct Case {
        std::string used;
        unsigned read, left;
    };
    // One reset is allowed here, so 0 used leaves 1 and 1 used leaves 0. The last two values are
    // the first that no longer fits a signed 32-bit integer and the largest unsigned one; a plain
    // subtraction would wrap around with them.
    for (const Case& each : {Case{"0", 0, 1}, Case{"1", 1, 0}, Case{"2147483648", friends::Dungeon::kMostResets, 0},
                             Case{"4294967295", friends::Dungeon::kMostResets, 0}}) {
        dungeon("'cd':1,'rt':" + each.used);
        EXPECT_EQ(model()->getDungeon()->getResetCount(), each.read) << each.used;
        EXPECT_EQ(model()->getResetRest(), each.left) << each.used;
    }
}

TEST_F(TeamDungeon, TheFightButtonResetsSweepsOrFights) {
    // Chapter 1 is cleared for the day, so going again needs a reset, and rt 1 says the single one
    // has been used.
    dungeon("'cd':1,'cList':[1],'tc':[1],'rt':1,'fid':7,'warriors':[{'pos':3,'wid':201},{'pos':1,'wid':101}]");
    EXPECT_EQ(model()->getSelectedChapter(), chapter(1)) << "the chapter under way";
    model()->getDungeon()->setFriendWarrior(model()->getFriendInfoById(7)->getWarriorFront());
    model()->friendGoAndResetIfNeeded();
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), IsEmpty()) << "no reset is left at VIP 0";

    dungeon("'cd':1,'cList':[1],'tc':[1],'rt':0,'fid':7");
    model()->getDungeon()->setFriendWarrior(model()->getFriendInfoById(7)->getWarriorFront());
    // The replies are found by request name, so they may be scripted in another order than the
    // requests go out.
    server.reply("Friend_rush", "{'friendDungeon':{'cList':[1],'fid':7}}");
    server.reply("Friend_resetDungeon");
    model()->friendGoAndResetIfNeeded();
    test::passTime(0.2);
    // With rt back at 0 the button resets first. Chapter 1 can be swept, so Friend_rush follows
    // without a second press.
    EXPECT_THAT(server.sent(), ElementsAre("Friend_resetDungeon {'id':1}", "Friend_rush {'friendId':7,'id':1}"))
        << "a reset goes straight on";
    EXPECT_TRUE(model()->isAssistToday(model()->getFriendInfoById(7)));
}

TEST_F(TeamDungeon, ABattleTakesTheBuffItemsAndNamesItsEnemy) {
    test::receive("'items':[{'itemId':9093,'num':3},{'itemId':9095,'num':1}]");
    dungeon("'warriors':[{'pos':1,'wid':101},{'pos':3,'wid':201}]");
    auto* first = static_cast<friends::DungeonWarrior*>(model()->getDungeon()->getWarriors()->objectAtIndex(0));
    // A warrior without any buff gives null rather than an object holding just his position.
    EXPECT_TRUE(first->getBuffJson().isNull());
    first->setRevival(true);
    first->setEnhance(true);
    first->setRecover(true);
    EXPECT_EQ(JsonView(first->getBuffJson()).toString(), "{\"e\":1,\"h\":1,\"pos\":1,\"r\":1}\n");
    // What is set here is taken from the items when the battle's reply arrives: 3 - 2 leaves 1 of
    // item 9093, and 1 - 1 leaves none of 9095. The pending numbers are then emptied, so the next
    // battle does not take them again.
    model()->setBuffItemNum({{9093, 2}, {9095, 1}});
    model()->setIsInTeam(true);
    auto events = engine::construct<test::Events>();
    events->listen(globalEvents(), {"start battle"});
    const unsigned coins = player()->getCoins();
    feedReply("Friend_go", "{'friendDungeon':{'cList':[1]},'drops':[{'type':6,'coin':40}]}", "{'id':1,'progress':1}",
              false);
    EXPECT_EQ(player()->getCoins(), coins + 40) << "sent with auto-save off, it applies its own drops";
    EXPECT_EQ(models()->getItemModel()->getItemNum(9093), 1u);
    EXPECT_EQ(models()->getItemModel()->getItemNum(9095), 0u);
    EXPECT_TRUE(model()->getBuffItemNum().empty());
    EXPECT_FALSE(model()->getBattleName().empty());
    EXPECT_THAT(events->take(), ElementsAre("start battle"));
}
