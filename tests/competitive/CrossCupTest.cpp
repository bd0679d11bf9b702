/*
 * Drives the cross-server cup through one match day by moving the server clock and feeding canned
 * replies. The clock decides which round is open, being fought or over, and with it what may be
 * shown, cheered for or claimed. Watching a battle sets marks that reveal results early; they are
 * stored in the settings and hold for that day only. Order matters in these tests: the clock is
 * set before a reply is fed, because what a pairing shows depends on the time at which it is read.
 */
#include "engine/base/Settings.h"
#include "model/config/ConfigModel.h"
#include "model/matchserver/MatchServerModel.h"
#include "tests/competitive/Clock.h"
#include "tests/support/Models.h"
#include "utils/TimeUtil.h"

using test::feedReply;
using test::setClockTo;

namespace {

// The rounds of 64 to 2 are fought at 12:00 to 17:00, each over 20 minutes later; the first opens at 10:00.
class CrossCup : public testing::Test {
protected:
    void SetUp() override {
        setClockTo(9);
        cup = models()->getMatchServerModel();
    }

    // Two pairings of the round of 64 that feed (32, 2), and the last eight of the bracket.
    void receiveCup(const std::string& extra = "", unsigned matchDay = test::kDayStart) {
        // The first placeholder takes matchDay and the second takes extra, which lands inside
        // serverMatches and so has to begin with a comma. Of the two bets the one on (8, 1) is
        // won, while the one on (4, 1) carries the draw flag.
        feedReply("CrossCup_init", fmt::format(R"({{'lastMatchDate':{},
            'crossUser':{{'cheerNum':30,'bets':[{{'f':8,'mid':1,'w':1}},{{'f':4,'mid':1,'w':2,'d':1}}],
                          'cRewards':[{{'f':64,'mid':3,'lv':1}}]}},
            'serverMatches':[{{'finalNum':64,'mid':3,'winner':1,'self1':1,'same1':1,
                               'disp1':{{'name':'Me'}},'disp2':{{'name':'Bo'}}}},
                             {{'finalNum':64,'mid':4,'winner':2,'same2':1,'disp1':{{'name':'Cy'}},'disp2':{{'name':'Di'}}}},
                             {{'finalNum':32,'mid':2,'winner':1,'self1':1,'disp1':{{'name':'Me'}},'disp2':{{'name':'Di'}}}}{}],
            'crossMatchTable':[{{'finalNum':8,'mid':1,'winner':1,'disp1':{{'name':'Ek'}}}},
                               {{'finalNum':4,'mid':1,'winner':2,'disp2':{{'name':'Fa'}}}}]}})",
                                               matchDay, extra));
    }

    MatchServerModel* cup;
};

// The default of -7 tells a key that was never written from one that holds 0.
int storedMarks(const char* name) {
    return engine::Settings::shared().getIntegerForKey(std::string(name) + "__-1", -7);
}

}  // namespace

TEST_F(CrossCup, RoundsAndPhasesUseHalfOpenIntervals) {
    ConfigModel* config = models()->getConfigModel();
    // Moves the opening to 9:00 and the rounds of 64 and 32 to 10:00 and 11:00; the later rounds
    // keep their hours, so 17:00 is still the round of 2.
    config->setConfigByKey("MATCH_TURN0_TIME", "9");
    config->setConfigByKey("MATCH_TURN1_TIME", "10");
    config->setConfigByKey("MATCH_TURN2_TIME", "11");
    struct Case {
        int hour, minute;
        match::MatchFinalCat current;
        MatchServerModel::Turn first, second;
    };
    using M = MatchServerModel;
    // At 10:20 the round of 64 is over and the round of 32 opens at that same minute, yet 64 stays
    // the current round until the next fight starts at 11:00.
    for (Case each : {Case{8, 59, 0, M::kTurnNotOpen, M::kTurnNotOpen},
                      {9, 0, 0, M::kTurnOpen, M::kTurnNotOpen},
                      {10, 0, 64, M::kTurnFighting, M::kTurnNotOpen},
                      {10, 10, 64, M::kTurnFighting, M::kTurnNotOpen},
                      {10, 20, 64, M::kTurnOver, M::kTurnOpen},
                      {11, 0, 32, M::kTurnOver, M::kTurnFighting},
                      {11, 20, 32, M::kTurnOver, M::kTurnOver},
                      {17, 0, 2, M::kTurnOver, M::kTurnOver}}) {
        setClockTo(each.hour, each.minute);
        EXPECT_EQ(cup->getTurnByTime(serverTime()), each.current) << each.hour << ":" << each.minute;
        EXPECT_EQ(cup->getMatchTurn(64), each.first) << each.hour << ":" << each.minute;
        EXPECT_EQ(cup->getMatchTurn(32), each.second) << each.hour << ":" << each.minute;
    }
    EXPECT_EQ(cup->getMatchTurn(5), M::kTurnOver) << "no stage of the cup";

    // The cheer limit does not follow the turn times changed above: the round of 64 now starts at
    // 10:00, but cheering for it still ends at 11:50.
    setClockTo(11, 49, 59);
    EXPECT_TRUE(cup->canCheerByF(64)) << "cheering closes at 11:50 for the round fought at 12:00";
    setClockTo(11, 50);
    EXPECT_FALSE(cup->canCheerByF(64));
    EXPECT_FALSE(cup->canCheerByF(3)) << "a stage without a fight hour";
}

TEST_F(CrossCup, WatchingAFeederRevealsItsWinnerInTheNextRound) {
    test::FakeServer server;
    setClockTo(12, 10);
    receiveCup();
    match::VSInfo* next = cup->getMatchInfo(32, 2);
    EXPECT_TRUE(cup->getMatchInfo(64, 3)->player1->isShown);
    EXPECT_FALSE(cup->getMatchInfo(64, 3)->watched) << "the round of 64 is being fought";
    EXPECT_FALSE(next->player1->isShown || next->player2->isShown) << "its round has not opened";
    EXPECT_TRUE(cup->getCrossMatchTableInfo(8, 1)->player1->isShown) << "the last eight always show";
    EXPECT_FALSE(cup->getCrossMatchTableInfo(4, 1)->player1->isShown);

    // Pairings 3 and 4 of the round of 64 feed pairing 2 of the round of 32, as its player 1 and
    // player 2. The report reply is empty, so the pairing comes from the request.
    cup->WatchBattle(64, 3);
    feedReply("CrossCup_report", "{}", "{'finalNum':64,'mid':3}");
    EXPECT_TRUE(cup->getMatchInfo(64, 3)->player1->isWin);
    EXPECT_TRUE(next->player1->isShown);
    EXPECT_FALSE(next->player2->isShown);
    cup->WatchBattle(64, 4);
    feedReply("CrossCup_report", "{}", "{'finalNum':64,'mid':4}");
    EXPECT_TRUE(next->player2->isShown);

    receiveCup();
    EXPECT_TRUE(cup->getMatchInfo(64, 3)->player1->isWin) << "the marks outlive a new reply";
    // Looked up again, since next was taken from the earlier reply.
    EXPECT_TRUE(cup->getMatchInfo(32, 2)->player1->isShown && cup->getMatchInfo(32, 2)->player2->isShown);

    ArrayOf<match::VSInfo> listed;
    cup->getMatchInfoVec(listed);
    std::vector<unsigned> stages;
    for (match::VSInfo* entry : listed) stages.push_back(entry->finalNum);
    // A header carries its stage less one, so 31 heads the round of 32 and 63 the round of 64,
    // with the later round listed first.
    EXPECT_EQ(stages, (std::vector<unsigned>{31, 32, 63, 64, 64})) << "each round under its header";
}

// A pairing that the bracket has no place for is refused as the reply is read: nothing of it is listed or marked.
TEST_F(CrossCup, PairingsOutsideTheBracketAreRefused) {
    setClockTo(13, 10);
    // A stage of n has n / 2 pairings: the round of 64 ends at mid 32, so 33 is one too many, and
    // the final has only mid 1.
    receiveCup(
        ",null,{'finalNum':null,'mid':1},{'finalNum':2,'mid':987653},{'finalNum':64,'mid':33},{'finalNum':5,'mid':1}");
    for (auto [stage, mid] : {std::pair{0u, 0u}, {0u, 1u}, {2u, 987653u}, {64u, 33u}, {5u, 1u}})
        EXPECT_FALSE(cup->getMatchInfo(stage, mid)) << stage << "," << mid;
    EXPECT_TRUE(cup->getMatchInfo(64, 3) && cup->getMatchInfo(32, 2)) << "the others stand";
    ArrayOf<match::VSInfo> listed;
    cup->getMatchInfoVec(listed);
    // Three pairings and the headers of their two rounds.
    EXPECT_EQ(listed.size(), 5u);
}

TEST_F(CrossCup, MarksBeyondTheRoundOf64AreKeptForTheDay) {
    test::FakeServer server;
    setClockTo(13, 10);
    receiveCup();
    EXPECT_FALSE(cup->getMatchInfo(32, 2)->watched) << "the round of 32 is being fought";
    cup->WatchBattle(32, 2);
    feedReply("CrossCup_report", "{}", "{'finalNum':32,'mid':2}");
    // The round of 64 takes bits 0 to 31, one for each pairing, so (32, 2) is bit 32 + 1 = 33. In
    // the high half that is bit 1, stored as 2.
    EXPECT_EQ(cup->getVsWatchedMask(), MatchServerModel::Marks{1} << 33);
    EXPECT_EQ(storedMarks("KEY_VS_MATCH_SERVER_WATCHED"), 0) << "bits 0 to 31 keep their key";
    EXPECT_EQ(storedMarks("KEY_VS_MATCH_SERVER_WATCHED_HIGH"), 2);
    EXPECT_EQ(storedMarks("KEY_MATCH_SERVER_WATCHED_HIGH"), 2);

    setClockTo(13, 15);
    // Reading the settings again stands in for a restart; 13:15 is still within the fight, so only
    // the stored mark can make the pairing count as watched.
    cup->readSavedData();
    receiveCup();
    EXPECT_TRUE(cup->getMatchInfo(32, 2)->watched) << "after a restart, before its round is over";

    setClockTo(13, 10, 0, 1);
    receiveCup();
    EXPECT_FALSE(cup->getMatchInfo(32, 2)->watched) << "yesterday's marks reveal nothing today";
    cup->readSavedData();
    EXPECT_EQ(cup->getWatchedMask(), 0u);
}

TEST_F(CrossCup, CheerCountsAreCachedAndOnlySuccessCounts) {
    test::FakeServer server;
    setClockTo(11);
    cup->getHttpCheerInfo(8, 1);
    feedReply("CrossCup_cheerInfo", "{'cheerNum':[5,7,9]}");
    test::Events events;
    events.listen(cup, {"d_event_match_server_cheerInfo_update"});
    // Within the cooldown the model answers from its cache: the update event is sent, but no
    // second request.
    cup->getHttpCheerInfo(8, 1);
    EXPECT_EQ(events.take().size(), 1u);
    EXPECT_EQ(server.sent(), (std::vector<std::string>{"CrossCup_cheerInfo {'finalNum':8,'mid':1}"}));
    marchServer::CheerInfo* counts = cup->getChaeerInfoByFandMid(8, 1);
    // The first and the last of the three numbers are kept here, 5 and 9.
    EXPECT_EQ(counts->cheerNum1, 5u);
    EXPECT_EQ(counts->cheerNum2, 9u);
    setClockTo(11, 1, 1);
    cup->getHttpCheerInfo(8, 1);
    EXPECT_EQ(server.sent().size(), 1u) << "stale after MATCH_CHEERINFO_CD";

    // The refusal is prepared before the cheer is sent. The 10 cheers are held at once and dropped
    // when the error arrives.
    server.replyError("CrossCup_cheer", "1001");
    cup->getHttpCrossCupCheer(8, 1, 10);
    EXPECT_EQ(cup->getTimes(), 10u);
    test::passTime(0.5);
    EXPECT_EQ(cup->getTimes(), 0u) << "a refused cheer adds nothing later";

    receiveCup();
    // The reply to a cheer adds the 4 to the 30 that receiveCup has just set.
    cup->setTimes(4);
    feedReply("CrossCup_cheer", "{}", "{'finalNum':8,'mid':1,'times':4}");
    EXPECT_EQ(cup->getmCrossUser()->cheerNum, 34u);
}

TEST_F(CrossCup, RewardsToClaim) {
    setClockTo(18);
    receiveCup();
    ArrayOf<marchServer::RewardInfo> rewards;
    cup->getRewards(rewards);
    std::vector<std::tuple<unsigned, unsigned, unsigned, unsigned>> offered;
    for (marchServer::RewardInfo* reward : rewards)
        offered.emplace_back(reward->type, reward->finalNum, reward->mid, reward->lv);
    // Each entry is type, stage, mid and tier. Type 0 is a win of the player's own, type 3 a
    // cheering tier and type 1 a won bet. Pairing (64, 3) offers only tier 2 because cRewards
    // already holds its tier 1.
    EXPECT_EQ(offered, (decltype(offered){
                           {0, 64, 3, 0}, {0, 32, 2, 0}, {3, 64, 3, 2}, {3, 64, 4, 1}, {3, 64, 4, 2}, {1, 8, 1, 0}}))
        << "30 cheers reach tier 2; the drawn bet and the held tier are left out";
    EXPECT_EQ(rewards.front()->name, "Me");

    // Clearing the list and draining the pool leave the model's own reference as the only one that
    // can keep the reward alive.
    cup->setRewardInfo(rewards.front());
    rewards.clear();
    engine::AutoreleasePool::drainAll();
    feedReply("CrossCup_matchReward", "{}", "{'finalNum':64,'mid':3}");
    EXPECT_NE(cup->findMRewardByFandMid(64, 3), nullptr) << "the claimed reward is held until its reply";

    // On the match day the round of 16 has not opened at 12:10, so its win is held back rather
    // than give the result away. The same pairing is offered below once the match date is a day
    // earlier.
    setClockTo(12, 10);
    receiveCup(",{'finalNum':16,'mid':1,'winner':1,'self1':1,'disp1':{'name':'Me'}}");
    ArrayOf<marchServer::RewardInfo> fightDay;
    cup->getRewards(fightDay);
    EXPECT_FALSE(fightDay.find([](marchServer::RewardInfo* reward) { return reward->finalNum == 16; }));
    receiveCup(",{'finalNum':16,'mid':1,'winner':1,'self1':1,'disp1':{'name':'Me'}}", test::kDayStart - 86400);
    ArrayOf<marchServer::RewardInfo> later;
    cup->getRewards(later);
    EXPECT_TRUE(later.find([](marchServer::RewardInfo* reward) { return reward->finalNum == 16; }))
        << "hidden pairings count on other days";

    feedReply("CrossCup_worship", "{}");
    EXPECT_TRUE(cup->isWorshipOk());
    // Worship counts for one day, so the next morning it is open again.
    setClockTo(9, 0, 0, 1);
    EXPECT_FALSE(cup->isWorshipOk());
    EXPECT_FLOAT_EQ(cup->getLimitByF(8), 0.25f);
    EXPECT_EQ(cup->getLimitByF(3), 0.0f);
    EXPECT_EQ(cup->getCheerRewardInfoByFandLv(8, 0).size(), 9u);
}

TEST_F(CrossCup, DataIsFetchedOnceARoundAndDaily) {
    test::FakeServer server;
    setClockTo(12, 10);
    cup->initHttpData();
    receiveCup();
    // Still the round of 64, so nothing is sent. At 13:05 the round of 32 has begun and a second
    // request goes out.
    setClockTo(12, 50);
    cup->initHttpData();
    setClockTo(13, 5);
    cup->initHttpData();
    receiveCup();
    // Same hour and same round as the last fetch; only the new day calls for the third request.
    setClockTo(13, 5, 0, 1);
    cup->initHttpData();
    EXPECT_EQ(server.sent(), (std::vector<std::string>{"CrossCup_init", "CrossCup_init", "CrossCup_init"}));
}
