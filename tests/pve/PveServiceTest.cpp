/*
 * Sends campaign requests to a running server and checks its answer codes, then compares what the
 * client's models made of the replies with the server's own record. A test logs in first, either
 * as the new player Ash or, with no name, as one who has already come some way. The control calls
 * read or change the player on the server, and advance moves its clock, which is how waits and new
 * days are reached.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "model/DataManager.h"
#include "model/battle/BattleModel.h"
#include "model/item/ItemModel.h"
#include "model/pve/PveModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "tests/support/RealServer.h"

namespace {

class PveService : public testing::Test {
protected:
    // Only exec passes true as the last argument. Sending through this one helper keeps that rule
    // in a single place.
    JsonDocument explore(const std::string& method, const std::string& args = "{}") {
        return m_server.request("Explore", method, args, method == "exec");
    }
    // Sends the request for real and returns just its code; "0000" means that it was accepted.
    std::string code(const std::string& method, const std::string& args = "{}") {
        return explore(method, args)["code"].asString();
    }
    // The members form a JSON object of their own: {"pow": 0} is sent as {"user": {"pow": 0}}.
    void setUser(const std::string& members) { m_server.control("player", R"({"user": )" + members + "}"); }
    pve::ChapterInfo* chapter(unsigned cid) { return models()->getPveModel()->getChapterInfo(cid); }

    test::RealServer m_server;
};

TEST_F(PveService, RefusesWhatIsClosedUnpaidOrUnearned) {
    m_server.login("Ash");
    // The cases run on one new player, in this order. The stage id counts by type as well as by
    // value: the unknown number 999 gives 1011, while "101" as a string gives 1001.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"get", R"({"cid": 2})", "1201"},
        {"exec", R"({"mid": 102})", "1201"},
        {"exec", R"({"mid": 999})", "1011"},
        {"exec", R"({"mid": "101"})", "1001"},
        {"rush", R"({"mid": 101})", "1202"},
        {"clearRushCD", "{}", "1007"},
        {"onceMore", R"({"mid": 101})", "1007"},
        {"cAward", R"({"cid": 1, "vip": 1})", "1010"},
        {"cAward", R"({"cid": 1, "vip": 3})", "1007"},
        {"gradeAward", R"({"cid": 1})", "1010"},
        {"getVideoAward", R"({"cid": 1})", "1010"},
        {"usePrestigeItem", R"({"cid": 1, "num": 1})", "1005"},
    };
    for (const auto& [method, args, expected] : cases) EXPECT_EQ(code(method, args), expected) << method << args;
    // Power is emptied only after the loop, so that the exec cases above are judged with power at
    // hand.
    setUser(R"({"pow": 0})");
    EXPECT_EQ(code("exec", R"({"mid": 101})"), "1004");
    EXPECT_EQ(m_server.request("Mall", "buyPow", R"({"num": 3})")["code"].asString(), "1009");
}

// One level short of level 4, any gain passes levels 2, 3 and 4 at once; none is left owed.
TEST_F(PveService, ARunGivesEveryLevelItsExperienceReaches) {
    m_server.login("Ash");
    // Coins start from zero so that the level awards can be measured: 1000 + 1500 + 2000 = 4500.
    // The check is a lower bound because the run may pay coins too.
    setUser(R"({"lv": 1, "exp": 129, "coin": 0})");
    ASSERT_EQ(code("exec", R"({"mid": 101})"), "0000");
    JsonDocument state = m_server.control("player");
    EXPECT_EQ(state["user"]["lv"].asUInt(), 4u);
    EXPECT_GE(state["user"]["coin"].asUInt(), 1000u + 1500 + 2000) << "the award of each level";
}

TEST_F(PveService, EachChapterRewardIsGivenOnce) {
    m_server.login();
    const unsigned gems = player()->getPoints();
    // One argument string serves all three methods. Each is called twice, and the second call must
    // be refused with 1008.
    for (const char* method : {"cAward", "gradeAward", "getVideoAward"}) {
        EXPECT_EQ(code(method, R"({"cid": 1, "vip": 3})"), "0000") << method;
        EXPECT_EQ(code(method, R"({"cid": 1, "vip": 3})"), "1008") << method;
    }
    // The 80 gems are the three rewards together, so a repeat that paid anything would break the
    // sum.
    EXPECT_EQ(player()->getPoints(), gems + 80);
    EXPECT_TRUE(chapter(1)->gradeAward && chapter(1)->videoAward);
    EXPECT_EQ(chapter(1)->awardFlags, 4u);
}

TEST_F(PveService, PrestigeItemsStopAtTheCap) {
    m_server.login();
    // The reply's prestige goes to the chapter set here, so this has to come before the request.
    models()->getPveModel()->setAddChapterID(2);
    // Far more is offered than the chapter can take. Only the five that fit are used up, and at
    // the cap one more is refused with 1013.
    EXPECT_EQ(code("usePrestigeItem", R"({"cid": 2, "num": 200})"), "0000");
    EXPECT_EQ(chapter(2)->pres, 137u);
    EXPECT_EQ(chapter(2)->getMaxPrestige(), 137u);
    // The chapter's fought stages had earned all but five laurels' worth.
    EXPECT_EQ(models()->getItemModel()->getItemNum(5011), 195u);
    EXPECT_EQ(code("usePrestigeItem", R"({"cid": 2, "num": 1})"), "1013");
}

TEST_F(PveService, SpentRunsComeBackWithTheNextDay) {
    m_server.login();
    // A second sweep at once is refused with 1203, and 600 seconds later the next is accepted. Two
    // sweeps use up the day's runs, hence 1009 for a plain run until 86400 seconds have passed.
    for (int sweep = 0; sweep < 2; ++sweep) {
        EXPECT_EQ(code("rush", R"({"mid": 106})"), "0000");
        EXPECT_EQ(code("rush", R"({"mid": 106})"), "1203");
        m_server.advance(600);
    }
    EXPECT_EQ(code("exec", R"({"mid": 106})"), "1009");
    m_server.advance(86400);
    EXPECT_EQ(code("exec", R"({"mid": 106})"), "0000");
}

// Two starting heroes, never trained or equipped, who after a loss win the stage before a few times to level up, a day
// passing when the runs or the stamina are spent. The battles are fought where their stages lie: a stage with a place
// of its own, or else its chapter.
TEST_F(PveService, ANewPlayerCanFinishTheCampaignInOneSitting) {
    // Stage to scene: 104 is fought in scene 104, whereas 101, which is not listed, is fought in
    // scene 1, that of its chapter.
    const std::map<unsigned, unsigned> ownPlaces{{104, 104}, {106, 106}, {205, 205}};
    m_server.login("Ash");
    // One run; whether its battle was won, or nothing when it was a walk.
    auto run = [this](pve::MapInfo* stage) -> std::optional<bool> {
        models()->getPveModel()->setLastShowMapID(static_cast<int>(stage->mapId));
        const std::string args = fmt::format(R"({{"mid": {}}})", stage->mapId);
        JsonDocument reply = explore("exec", args);
        // Runs spent (1009) and power spent (1004) are both cured by a day. There is one retry
        // only, so a second refusal fails the check below.
        if (reply["code"].asString() == "1009" || reply["code"].asString() == "1004") {
            m_server.advance(86400);
            reply = explore("exec", args);
        }
        EXPECT_EQ(reply["code"].asString(), "0000") << stage->mapId;
        if (!reply["data"]["pve"]["battle"].asBool()) return std::nullopt;
        return models()->getBattleModel()->getBattleInfo()->winner == battle::kForcePlayer;
    };
    int losses = 0;
    pve::MapInfo* earlier = nullptr;
    for (unsigned cid = 1; cid <= 3; ++cid) {
        for (pve::MapInfo* stage : models()->getPveModel()->getMapsByChapterId(cid)) {
            while (stage->score == 0) {
                std::optional<bool> won = run(stage);
                // A failed check does not stop the test by itself, and without this the loop could
                // repeat a refused run for ever.
                if (HasFailure()) return;
                if (!won) continue;
                // The winner of the battle and the score that the model recorded must tell the
                // same story.
                EXPECT_EQ(*won, stage->score > 0) << stage->mapId;
                auto own = ownPlaces.find(stage->mapId);
                EXPECT_EQ(models()->getBattleModel()->getBattleInfo()->scene,
                          own == ownPlaces.end() ? cid : own->second)
                    << stage->mapId;
                // The very first stage has none before it to train on, so a loss there is simply
                // fought again.
                if (*won || !earlier) continue;
                ++losses;
                // Four wins are needed. Walks and lost battles add nothing, since value_or turns a
                // walk into false.
                for (int wins = 0; wins < 4 && !HasFailure();) wins += run(earlier).value_or(false);
            }
            EXPECT_EQ(stage->times, stage->steps);
            earlier = stage;
        }
    }
    EXPECT_LE(losses, 20);

    // The client has followed the whole campaign from replies alone, and must end with the same
    // numbers as the server.
    JsonDocument state = m_server.control("player");
    EXPECT_EQ(state["user"]["mid"].asUInt(), player()->getMid());
    EXPECT_EQ(state["user"]["lv"].asUInt(), player()->getUserLv());
    EXPECT_EQ(state["user"]["coin"].asUInt(), player()->getCoins());
    EXPECT_EQ(state["user"]["pow"].asInt(), player()->getPower());
}

}  // namespace
