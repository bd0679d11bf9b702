/*
 * Checks the hunt and the soul road, two models that draw on one pool of attack attempts. Replies
 * are fed in by hand and the resulting state is read back, while a fake server records which
 * requests the models send on their own. For the soul road much depends on time: it asks for data
 * at its opening, at a store refresh and, for the ranking, by the hour, and repeated calls in
 * between must stay silent. The timing tests therefore alternate clock changes, calls and replies
 * in a fixed order.
 */
#include "model/soulhunter/SoulHunterModel.h"
#include "model/soulroad/SoulRoadModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "tests/competitive/Clock.h"
#include "tests/support/Models.h"
#include "utils/TimeUtil.h"

using test::feedReply;
using test::setClockTo;

namespace {

class Hunt : public testing::Test {
protected:
    void SetUp() override {
        setClockTo(12);
        hunting = models()->getSoulHunterModel();
        road = models()->getSoulRoadModel();
    }

    SoulHunterModel* hunting;
    SoulRoadModel* road;
};

}  // namespace

TEST_F(Hunt, AttacksSpendHuntTimesAndKeepTheirAwards) {
    feedReply("Hunt_get", "{'hunt':{'power':2,'maxPower':10,'protectTs':5}}");
    EXPECT_TRUE(hunting->isSynced());
    feedReply("Hunt_targets", "{'huntTargets':[{'uid':3,'name':'Ada','isNpc':1,'ldid':9},{'uid':4}]}", "{'wid':101}");
    ASSERT_EQ(hunting->getRivals()->count(), 2u);
    auto* first = static_cast<soulhunter::SoulHunterRivalInfo*>(hunting->getRivals()->objectAtIndex(0));
    EXPECT_EQ(first->getIsNpc(), 1);
    EXPECT_EQ(first->getLdId(), 9u);

    test::Events events;
    events.listen(hunting, {"snatch finish"});
    // The request's parameters come last and name the rival and the hero, while the reply carries
    // only the outcome. The pool falls from 2 to 1 even though this attack failed.
    feedReply("Hunt_attack", "{'huntRes':2,'drops':[{'type':6,'coin':50}]}", "{'tid':3,'wid':101,'isNpc':1}");
    EXPECT_EQ(hunting->getCurSoulHunterType(), SoulHunterModel::kHuntFail);
    EXPECT_EQ(hunting->getSoulHunterInfo()->getPower(), 1u);
    ASSERT_NE(hunting->getHunterDrops(), nullptr);
    EXPECT_EQ(hunting->getHunterDrops()->count(), 1u);
    feedReply("Hunt_attack", "{}", "{'tid':3,'wid':101,'isNpc':1}");
    // The pool is already at 0 here, and since power is unsigned, a plain subtraction would wrap
    // to a huge number. The soul road attack sends no snatch event, so only the two hunt attacks
    // are counted below.
    feedReply("SoulRoad_attack", "{}", "{'tid':1}");
    EXPECT_EQ(hunting->getSoulHunterInfo()->getPower(), 0u) << "the soul road shares the pool, never below 0";
    EXPECT_EQ(hunting->getCurSoulHunterType(), SoulHunterModel::kHuntFail) << "an attack without a result keeps it";
    EXPECT_EQ(events.take().size(), 2u);

    // An empty list replaces the old rivals instead of being ignored.
    feedReply("Hunt_targets", "{'huntTargets':[]}", "{'wid':101}");
    EXPECT_EQ(hunting->getRivals()->count(), 0u);
}

TEST_F(Hunt, AnExhaustedHeroStaysBlockedUntilTheNextLogin) {
    RefPtr<warrior::WarriorCurInfo> hero = warrior::WarriorCurInfo::create(101);
    // The error replies below do not name a hero, so the block can only fall on the one set here
    // beforehand.
    hunting->seTargetWarrior(hero);
    test::Events events;
    events.listen(hunting, {"not exsit"});
    test::feedError("Hunt_attack", "3603");
    EXPECT_EQ(events.take(), std::vector<std::string>{"not exsit"});
    test::feedError("Hunt_attack", "3604");
    EXPECT_TRUE(hunting->cannotSnatchWarroir(hero));
    EXPECT_FALSE(hunting->cannotSnatchWarroir(nullptr));
    feedReply("Hunt_get", "{'hunt':{'power':4}}");
    // The reset lifts the block but leaves the power of 4 from the reply before it, so the two
    // kinds of state must not be cleared together.
    models()->resetData();
    EXPECT_FALSE(hunting->cannotSnatchWarroir(hero));
    EXPECT_EQ(hunting->getSoulHunterInfo()->getPower(), 4u) << "a login keeps the hunt state";
}

TEST_F(Hunt, TheSoulRoadsStateAndItsGains) {
    // The level is 5 but bl arrives as 3, and the higher value is used. In the store, item 99 is
    // dropped, leaving two of three entries, and the first still has its own status of 1. The
    // target's id arrives as text and is read as a number.
    feedReply("SoulRoad_get", R"({'srOpen':1,'bl':3,'soul_road':{'lv':5,'exp':100,'s':40,'tws':12,'wr':5,'cws':10,
        'ar':[1,7],'items':[3,99,1],'itemstatus':[1,0,0],'targets':[{'id':'17','name':'Ada','isLocal':1}]}})");
    EXPECT_EQ(road->getBl(), 5u) << "never below the level";
    EXPECT_EQ(road->getOpenTs(), 0u) << "no opening time was sent";
    ArrayOf<soulRoad::SoulRoadPointReward> store(road->getStoreItems());
    ASSERT_EQ(store.size(), 2u) << "an unknown item is skipped";
    EXPECT_TRUE(store.front()->getIsRewarded());
    EXPECT_EQ(static_cast<soulRoad::SoulRoadTarget*>(road->getTargets()->objectAtIndex(0))->getID(), 17u);
    ArrayOf<soulRoad::SoulRoadReward> achievements(road->getAchievements());
    EXPECT_TRUE(achievements.front()->getIsRewarded());
    EXPECT_TRUE(achievements.at(1)->canReward()) << "level 5 reached";
    EXPECT_FALSE(achievements.at(2)->canReward());
    EXPECT_TRUE(road->canfindWin());
    EXPECT_EQ(road->getNeedExp(), 3500u);

    // Gains are added to the known state: 100 + 30 experience and 40 + 6 score.
    feedReply("SoulRoad_attack", "{'sr_exp':30,'sr_score':6,'win':1}", "{'tid':17}");
    EXPECT_EQ(road->getExp(), 130u);
    EXPECT_EQ(road->getScore(), 46u);
    EXPECT_EQ(road->getAddExp(), 30);
    EXPECT_TRUE(road->getIsWin());
    // This reply holds both a gain of 30 and a full state. The result is 7 and not 37 or 160, so
    // the gain must not be added on top of the state.
    feedReply("SoulRoad_attack", "{'sr_exp':30,'soul_road':{'exp':7}}", "{'tid':17}");
    EXPECT_EQ(road->getExp(), 7u) << "the reply's own state wins";
    // The opening time is kept 5 seconds later than the server sent it, which the timing tests
    // below allow for.
    feedReply("SoulRoad_get", "{'bl':7,'srOpenTs':1000,'soul_road':{'lv':20}}");
    EXPECT_EQ(road->getBl(), 20u);
    EXPECT_EQ(road->getOpenTs(), 1005u);
    EXPECT_EQ(road->getNeedExp(), 0u) << "the top level";
    // With 100 experience level 5 still needed 3500, so it ends at 3600. At 3620 an unsigned
    // difference would wrap round, hence the floor of 0.
    feedReply("SoulRoad_attack", "{'soul_road':{'lv':5,'exp':3620}}", "{'tid':17}");
    EXPECT_EQ(road->getNeedExp(), 0u) << "a level that lags its experience needs none, not a wrapped amount";
}

TEST_F(Hunt, WinRewardTiers) {
    struct Case {
        unsigned tws, wr;
        unsigned next;  // the wins of the next reward; 0 for none
        unsigned tier;  // the wins of the tier to show
    };
    // The two answers follow different counts. In these rows the next reward is the first tier
    // above the wins made, and the tier to show is the first above the wins already rewarded: with
    // 5 wins and none rewarded these are 15 and 5. Past the last tier there is no next reward, but
    // the tier of 100 is still shown.
    for (Case each : {Case{0, 0, 5, 5}, {5, 0, 15, 5}, {20, 15, 30, 30}, {120, 60, 0, 100}, {120, 100, 0, 100}}) {
        // Doubled braces are how fmt writes a single one, so the text it yields is plain JSON with
        // the two numbers filled in.
        feedReply("SoulRoad_get", fmt::format("{{'soul_road':{{'tws':{},'wr':{}}}}}", each.tws, each.wr));
        soulRoad::SoulRoadWinReward* next = road->findNextReward();
        EXPECT_EQ(next ? next->getNeedNum() : 0u, each.next) << each.tws << " " << each.wr;
        engine::Array* tier = road->findWinRewardByWinTime();
        ASSERT_NE(tier, nullptr);
        EXPECT_EQ(static_cast<soulRoad::SoulRoadWinReward*>(tier->objectAtIndex(0))->getNeedNum(), each.tier);
    }
}

TEST_F(Hunt, TheSoulRoadAsksWhenItOpensAndRanksOnceAnHour) {
    test::FakeServer server;
    road->getSoulRoadData();
    EXPECT_EQ(server.sent(), std::vector<std::string>{"SoulRoad_get"});
    // Taking off 5 cancels the delay the model adds, so the opening lies exactly 10834 seconds
    // ahead. The refresh time of 20000 seconds ahead lies beyond the opening, so it cannot cause a
    // request of its own in this part.
    feedReply("SoulRoad_get", fmt::format("{{'srOpenTs':{},'soul_road':{{'mrt':{}}}}}", serverTime() + 10834 - 5,
                                          serverTime() + 20000));
    EXPECT_TRUE(road->isNotOpenByFourWeek());
    test::setServerTime(serverTime() + 1);
    EXPECT_FALSE(road->isNotOpenByFourWeek()) << "10833 seconds ahead";
    road->getSoulRoadData();
    EXPECT_TRUE(server.sent().empty());
    // The first call at the opening asks and the second, with no reply in between, must not ask
    // again.
    test::setServerTime(road->getOpenTs());
    road->getSoulRoadData();
    road->getSoulRoadData();
    EXPECT_EQ(server.sent(), std::vector<std::string>{"SoulRoad_get"}) << "once at the opening";

    setClockTo(10, 5);
    road->rank();
    feedReply("SoulRoad_rank", fmt::format("{{'sr_ranks':[{{'uid':5}},{{'uid':{}}}]}}", player()->getUserId()));
    EXPECT_EQ(road->getMyRank(), 2u);
    // 10:55 is still within the hour of the last answer and sends nothing. The three requests
    // expected below come from 10:05, 11:05 and the call two days on.
    setClockTo(10, 55);
    road->rank();
    setClockTo(11, 5);
    road->rank();
    setClockTo(11, 10, 0, 1);
    feedReply("SoulRoad_rank", "{'sr_ranks':[]}");
    // The hour is again 11, as in the last answer, but a day later. Comparing the hour alone would
    // find nothing to do.
    setClockTo(11, 20, 0, 2);
    road->rank();
    EXPECT_EQ(server.sent(), (std::vector<std::string>{"SoulRoad_rank", "SoulRoad_rank", "SoulRoad_rank"}))
        << "an hour of another day asks again";
}

TEST_F(Hunt, TheStoreAsksOnceForEachRefreshTimeAndOnceACall) {
    test::FakeServer server;
    const unsigned now = serverTime();
    // Closed, with the store's refresh time past: a reply that keeps it is not asked again every second.
    feedReply("SoulRoad_get", fmt::format("{{'srOpen':0,'srOpenTs':{},'soul_road':{{'mrt':{}}}}}", now + 30, now - 10));
    // The clock stands still in this loop, so all five calls see the same past refresh time, and
    // only the first may ask.
    for (int second = 0; second < 5; ++second) road->getSoulRoadData();
    EXPECT_EQ(server.sent(), std::vector<std::string>{"SoulRoad_get"});
    feedReply("SoulRoad_get", fmt::format("{{'srOpen':0,'srOpenTs':{},'soul_road':{{'mrt':{}}}}}", now + 30, now - 10));
    // The opening was sent as 30 seconds ahead, and with the added 5 it falls on this second.
    // Opening and past refresh time are both due now, yet they must share one request.
    test::setServerTime(now + 35);
    road->getSoulRoadData();
    EXPECT_EQ(server.sent(), std::vector<std::string>{"SoulRoad_get"}) << "the opening asks once, not twice";
    feedReply("SoulRoad_get", fmt::format("{{'srOpen':1,'soul_road':{{'mrt':{}}}}}", now + 3600));
    road->getSoulRoadData();
    EXPECT_TRUE(server.sent().empty());
    // One second past the new refresh time, which differs from the one already asked about and so
    // allows one more request.
    test::setServerTime(now + 3601);
    road->getSoulRoadData();
    road->getSoulRoadData();
    EXPECT_EQ(server.sent(), std::vector<std::string>{"SoulRoad_get"}) << "a new refresh time is asked about once";
}
