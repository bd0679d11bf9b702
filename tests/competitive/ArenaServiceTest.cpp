#include "model/DataManager.h"
#include "model/battle/BattleModel.h"
#include "model/pvp/PvpModel.h"
#include "tests/support/RealServer.h"

// The arena against the local server.
namespace {

// The robot nearest above the player on the ladder that the client shows.
pvp::ChTargetInfo* robotAbove() {
    ArrayOf<pvp::ChTargetInfo> targets;
    models()->getPvpModel()->getTarges(targets);
    const unsigned own = models()->getPvpModel()->getChallengeInfo()->getRank();
    pvp::ChTargetInfo* nearest = nullptr;
    for (pvp::ChTargetInfo* target : targets) {
        if (target->getUserId() == 0 && target->getRank() < own && (!nearest || target->getRank() > nearest->getRank()))
            nearest = target;
    }
    return nearest;
}

// A rookie at the foot of the ladder and a veteran higher up each fight the robot nearest above: every hero of its
// line-up fights at the level that the ladder shows for it.
TEST(ArenaService, ARobotFightsAtTheLevelThatTheLadderShows) {
    for (const char* account : {"Rookie", "Warden"}) {
        SCOPED_TRACE(account);
        test::RealServer server;
        server.login(account);
        ASSERT_TRUE(succeeded(server.request("Challenge", "init")));
        RefPtr<pvp::ChTargetInfo> robot = robotAbove();
        ASSERT_TRUE(robot);
        ASSERT_TRUE(robot->getRobotFormation());
        const unsigned own = models()->getPvpModel()->getChallengeInfo()->getRank();
        JsonDocument reply = server.request(
            "Challenge", "challenge", fmt::format("{{'sRank':{},'tRank':{},'tid':0}}", own, robot->getRank()), true);
        ASSERT_TRUE(succeeded(reply));

        std::vector<unsigned> heroes, levels;
        for (battle::BattleUnit* unit : models()->getBattleModel()->getBattleInfo()->units) {
            if (unit->force && unit->force->id == battle::kForceOpponent && unit->type == battle::kUnitHero) {
                heroes.push_back(unit->sid);
                levels.push_back(unit->level);
            }
        }
        EXPECT_EQ(heroes, robot->getRobotFormation()->warriors) << "rank " << robot->getRank();
        EXPECT_EQ(levels, std::vector<unsigned>(heroes.size(), robot->getLevel())) << "rank " << robot->getRank();
    }
}

}  // namespace
