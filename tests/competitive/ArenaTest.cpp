/*
 * Feeds canned server replies to the arena model and checks the ladder, the top list, the player's
 * own record and the events that follow. The fixture sets a level 30 player, and receiveInit
 * supplies the starting state that most of the tests build on. A third argument to feedReply is
 * the request being answered: the model reads from it what an empty reply leaves out, such as
 * which reward was claimed. The formula tests need no reply and ask for robots and target ranks
 * directly.
 */
#include "model/config/ConfigModel.h"
#include "model/pvp/PvpModel.h"
#include "model/user/UserModel.h"
#include "tests/support/Models.h"

using test::feedReply;

namespace {

// Notes the skip types of "start battle" and how often awards were shown.
class Battles : public engine::Object {
public:
    // Counts only from its construction on, so a test declares it before feeding the replies whose
    // events it checks.
    Battles() {
        globalEvents()->addObserver(
            this,
            [this](engine::Object*, engine::Object* kind) {
                // A missing skip type is noted as -1, which keeps it apart from type 0, a value
                // that the VIP 3 fight below really sends.
                starts.push_back(kind ? static_cast<engine::Integer*>(kind)->getValue() : -1);
            },
            "start battle");
        globalEvents()->addObserver(
            this, [this] { ++drops; }, "show drops");
    }

    std::vector<int> starts;
    int drops = 0;
};

class Arena : public testing::Test {
protected:
    void SetUp() override {
        test::setPlayer(30);
        arena = models()->getPvpModel();
    }

    // Leaves rank 8 open on purpose: it is available and has a row in chTargets but none in
    // chRanks. Rank 15 has no row at all, and rank 2 belongs to the top list only.
    void receiveInit() {
        feedReply("Challenge_init", R"({'challenge':{'rank':12,'bRank':9,'point':100,'rct':5,'rbt':2,'rewards':[101]},
            'chAvailRanks':[8,9,15],
            'chRanks':[{'rank':9,'uid':77,'name':'Ada'},{'rank':2,'uid':55,'name':'Bo'}],
            'chTargets':[{'rank':8,'uid':66}]})");
    }

    // Keeps the order in which the model lists the rows, which is not sorted by rank.
    std::vector<unsigned> ladder() const {
        ArrayOf<pvp::ChTargetInfo> targets;
        arena->getTarges(targets);
        return test::each<pvp::ChTargetInfo>(targets, &pvp::ChTargetInfo::getRank);
    }

    PvpModel* arena;
};

}  // namespace

TEST_F(Arena, TheLadderAndTopListFillEmptyRanksWithRobots) {
    receiveInit();
    EXPECT_TRUE(arena->isSynced());
    EXPECT_EQ(ladder(), (std::vector<unsigned>{9, 8, 12, 15})) << "ranks above in front, each put first";
    EXPECT_EQ(arena->getUserIndex(), 2u);
    ArrayOf<pvp::ChTargetInfo> targets;
    arena->getTarges(targets);
    EXPECT_EQ(targets.at(0)->getName(), "Ada");
    EXPECT_EQ(targets.at(1)->getUserId(), 0u) << "chRanks wins over chTargets, so rank 8 is a robot";
    EXPECT_NE(targets.at(1)->getRobotFormation(), nullptr);
    EXPECT_EQ(targets.at(2)->getUserId(), player()->getUserId());

    DictionaryOf<pvp::ChTargetInfo> top;
    arena->getTopRanks(top);
    EXPECT_EQ(top.size(), 10u);
    EXPECT_EQ(top.at(2)->getName(), "Bo");
    EXPECT_EQ(top.at(3)->getUserId(), 0u);

    // This reply has no chRanks, so its chTargets row counts and Cy replaces the robot at rank 3.
    // The available ranks are replaced as a whole: 8, 9 and 15 go, and 11 joins the player's own
    // 12.
    feedReply("Challenge_targets", "{'chAvailRanks':[11],'chTargets':[{'rank':3,'uid':99,'name':'Cy'}]}");
    arena->getTopRanks(top);
    EXPECT_EQ(top.at(3)->getName(), "Cy");
    EXPECT_EQ(top.at(2)->getName(), "Bo") << "a partial reply leaves the other ranks";
    EXPECT_EQ(ladder(), (std::vector<unsigned>{11, 12}));

    pvp::ChallengeInfo* mine = arena->getChallengeInfo();
    EXPECT_EQ(mine->getBestRank(), 9u);
    EXPECT_TRUE(mine->getRewards()->objectForKey(101));
    EXPECT_TRUE(mine->bossVisible());
    EXPECT_TRUE(mine->bossChallengable());
}

TEST_F(Arena, RankFormulas) {
    struct Case {
        unsigned rank, growth, lineUp, level;
    };
    // Up to rank 11 the line-up in these cases is 100 plus the rank; further down ranks share one,
    // as 50 and 100 both get 120. The level does not simply fall with the rank: it is 2 at rank
    // 5632 but 6 at 20000.
    for (Case each : {Case{1, 25, 101, 13},
                      {9, 16, 109, 11},
                      {10, 16, 110, 11},
                      {11, 16, 111, 11},
                      {33, 15, 123, 10},
                      {50, 15, 120, 10},
                      {51, 14, 121, 10},
                      {100, 13, 120, 9},
                      {300, 6, 130, 4},
                      {5632, 3, 152, 2},
                      {20000, 3, 150, 6}}) {
        pvp::ChTargetInfo* robot = pvp::ChTargetInfo::createRobot(each.rank);
        EXPECT_EQ(robot->getPointGrow(), each.growth) << each.rank;
        ASSERT_NE(robot->getRobotFormation(), nullptr) << each.rank;
        EXPECT_EQ(robot->getRobotFormation()->fid, each.lineUp) << each.rank;
        EXPECT_EQ(robot->getLevel(), each.level) << each.rank;
        EXPECT_EQ(robot->getLeaderLevel(), 3 * each.level) << each.rank;
        EXPECT_NE(robot->getName(), "");
    }

    struct Ladder {
        unsigned rank;
        std::vector<unsigned> ranks;
    };
    // In mid-ladder the list holds four ranks above, the player's own and one below. The ends cut
    // it short: rank 1 has nothing above it, and rank 10000 gets nothing below.
    for (const Ladder& each : {Ladder{30, {15, 18, 21, 24, 30, 35}},
                               {12, {7, 8, 9, 10, 12, 15}},
                               {1, {1, 2}},
                               {5000, {3275, 3641, 4047, 4498, 5000, 5556}},
                               {10000, {6556, 7286, 8097, 8998, 10000}}}) {
        pvp::ChallengeInfo* own = pvp::ChallengeInfo::create();
        own->setRank(each.rank);
        std::vector<unsigned> ranks;
        own->getTargetRanks(ranks);
        EXPECT_EQ(ranks, each.ranks) << each.rank;
    }
}

TEST_F(Arena, AFlatRankScaleIsLoggedNotDividedBy) {
    // With a ratio of 1 the rank scale has no slope to divide by, so the robot falls back to level
    // 1 and no point growth.
    models()->getConfigModel()->setConfigByKey("PVP_TARGET_LEVEL_RATIO", "1");
    test::LoggedErrors errors;
    pvp::ChTargetInfo* robot = pvp::ChTargetInfo::createRobot(150);
    EXPECT_EQ(robot->getLevel(), 1u);
    EXPECT_EQ(robot->getPointGrow(), 0u);
}

TEST_F(Arena, FightsSpendTimesAndWinsTakeTheReply) {
    Battles battles;
    receiveInit();
    // Fetched once and read after each reply, so the model has to update this record in place.
    pvp::ChallengeInfo* mine = arena->getChallengeInfo();
    feedReply("Challenge_challenge", "{'grade':0,'challenge':{'rank':1}}", "{'tid':77,'tRank':9,'sRank':12}");
    EXPECT_EQ(mine->getRemainChallengeTimes(), 4u);
    EXPECT_EQ(mine->getRank(), 12u) << "a loss keeps the record";
    // A win takes the record from the reply: rct 3 is stored as it stands, not lowered once more.
    feedReply("Challenge_challenge", "{'grade':1,'challenge':{'rank':9,'rct':3},'chAvailRanks':[5]}",
              "{'tid':77,'tRank':9,'sRank':12}");
    EXPECT_EQ(mine->getRank(), 9u);
    EXPECT_EQ(mine->getRemainChallengeTimes(), 3u);
    EXPECT_EQ(ladder(), (std::vector<unsigned>{5, 9}));
    // These two fights carry no record in their replies, so the model counts by itself: challenge
    // times go from 3 to 1 and boss times from 2 to 1.
    feedReply("Challenge_challengeNpc", "{'grade':1}", "{'rank':9}");
    feedReply("Challenge_challengeBoss", "{'grade':0}", "{'rank':9}");
    EXPECT_EQ(mine->getRemainChallengeTimes(), 1u);
    EXPECT_EQ(mine->getRemainBossTimes(), 1u);
    test::setPlayer(30, 3);
    mine->setRemainBossTimes(0);
    mine->setRemainChallengeTimes(0);
    feedReply("Challenge_challengeBoss", "{'grade':0}", "{'rank':9}");
    EXPECT_EQ(mine->getRemainChallengeTimes(), 0u) << "never below 0";
    EXPECT_EQ(battles.starts, (std::vector<int>{8, 8, 8, 8, 0})) << "VIP 3 may skip";
    EXPECT_EQ(battles.drops, 2) << "only wins show awards";
}

TEST_F(Arena, AwardsCostPointsOrMarkTheRankReward) {
    Battles battles;
    receiveInit();
    pvp::ChallengeInfo* mine = arena->getChallengeInfo();
    // Reward 1 costs 60 of the 100 points. Reward 3 costs more than the 40 left, while 106 is a
    // rank reward and is marked as taken.
    feedReply("Challenge_getReward", "{}", "{'rank':12,'reward':1}");
    EXPECT_EQ(mine->getPoint(), 40u);
    feedReply("Challenge_getReward", "{}", "{'rank':12,'reward':3}");
    EXPECT_EQ(mine->getPoint(), 0u) << "never below 0";
    feedReply("Challenge_getReward", "{}", "{'rank':12,'reward':106}");
    EXPECT_TRUE(mine->getRewards()->objectForKey(106));
    feedReply("Challenge_getReward", "{}", "{'rank':12,'reward':999}");
    EXPECT_EQ(battles.drops, 4) << "an award missing from the table still shows what came";

    test::FakeServer server;
    // Just one of the two error codes makes the model ask for the ladder again.
    arena->handleError({}, test::json("{'code':'2103'}"));
    arena->handleError({}, test::json("{'code':'1001'}"));
    EXPECT_EQ(server.sent(), std::vector<std::string>{"Challenge_init"});
    EXPECT_FALSE(arena->isSynced()) << "until the new ladder arrives";
}
