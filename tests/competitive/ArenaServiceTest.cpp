#include <algorithm>
#include <map>
#include <set>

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

// Checks one list from the top: each robot pictures a hero of its own line-up, and one that no row above it pictures
// where that line-up has one; else another than the row right above, where it can.
void expectLeadersOfTheirOwn(const std::map<unsigned, pvp::ChTargetInfo*>& rows) {
    std::set<unsigned> pictured;
    unsigned above = 0;
    for (const auto& [at, row] : rows) {
        const unsigned leader = row->getLeaderId();
        if (row->getUserId() == 0) {
            ASSERT_TRUE(row->getRobotFormation()) << "rank " << at;
            const std::vector<unsigned>& heroes = row->getRobotFormation()->warriors;
            EXPECT_NE(std::ranges::find(heroes, leader), heroes.end()) << "rank " << at;
            if (std::ranges::any_of(heroes, [&](unsigned hero) { return !pictured.contains(hero); })) {
                EXPECT_FALSE(pictured.contains(leader)) << "rank " << at << " repeats hero " << leader;
            } else if (std::ranges::any_of(heroes, [&](unsigned hero) { return hero != above; })) {
                EXPECT_NE(leader, above) << "rank " << at << " repeats the row above";
            }
        }
        pictured.insert(leader);
        above = leader;
    }
}

// Wherever the player stands, the robots of the ladder and of the top list picture leaders of their own.
TEST(ArenaService, RowsPictureLeadersOfTheirOwn) {
    test::RealServer server;
    server.login("Rookie");
    for (unsigned rank : {192u, 300u, 60u, 12u, 1000u, 4000u}) {
        SCOPED_TRACE(rank);
        server.control("player", fmt::format(R"({{"arena": {{"rank": {}}}}})", rank));
        ASSERT_TRUE(succeeded(server.request("Challenge", "init")));
        std::map<unsigned, pvp::ChTargetInfo*> ladder, top;
        ArrayOf<pvp::ChTargetInfo> targets;
        models()->getPvpModel()->getTarges(targets);
        for (pvp::ChTargetInfo* row : targets) ladder[row->getRank()] = row;
        DictionaryOf<pvp::ChTargetInfo> best;
        models()->getPvpModel()->getTopRanks(best);
        for (pvp::ChTargetInfo* row : best) top[row->getRank()] = row;
        expectLeadersOfTheirOwn(ladder);
        expectLeadersOfTheirOwn(top);
    }
}

// The players that the arena shows, the well-equipped at level 60 among them, field no hero above three times their
// own level, the highest that a player's heroes reach.
TEST(ArenaService, RivalsHeroesKeepToTheirPlayersLevel) {
    test::RealServer server;
    server.login("Rookie");
    JsonDocument init = server.request("Challenge", "init");
    ASSERT_TRUE(succeeded(init));
    unsigned rivals = 0;
    for (JsonView entry : init["data"]["chRanks"].elements()) {
        if (entry["uid"].asUInt() == 0) continue;
        SCOPED_TRACE(entry["name"].asString());
        ++rivals;
        JsonDocument other =
            server.request("Formation", "getOtherFormation", fmt::format(R"({{"uid": {}}})", entry["uid"].asUInt()));
        ASSERT_TRUE(succeeded(other));
        const std::vector<JsonView> heroes = other["data"]["otherFormation"]["warriors"].elements();
        EXPECT_FALSE(heroes.empty());
        for (JsonView hero : heroes) EXPECT_LE(hero["lv"].asUInt(), 3 * entry["lv"].asUInt()) << hero["wid"].asUInt();
    }
    EXPECT_GE(rivals, 4u);
}

}  // namespace
