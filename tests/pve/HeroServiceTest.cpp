/*
 * Sends requests of the Hero service to a running server and checks the codes and data that come
 * back, along with the client's models that the replies update. The first test collects refusals;
 * the second follows one stage through battle, draws, reward, a bought repeat and the next day.
 * Its steps build on each other, so a call moved or added changes the codes expected after it.
 */
#include <gtest/gtest.h>

#include "model/DataManager.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/user/UserModel.h"
#include "tests/support/RealServer.h"

namespace {

class HeroService : public testing::Test {
protected:
    JsonDocument hero(const std::string& method, const std::string& args = "{}") {
        // For battle alone the last argument is true, so requests should go through this helper
        // and not straight to the server.
        return m_server.request("Hero", method, args, method == "battle");
    }
    std::string code(const std::string& method, const std::string& args = "{}") {
        return hero(method, args)["code"].asString();
    }
    void setUser(const std::string& members) { m_server.control("player", R"({"user": )" + members + "}"); }
    // Reads the client's copy of the stage in chapter 1, not the server's.
    pveHero::PveHeroMap* stage(unsigned mapId) { return models()->getPveHeroModel()->findHeroMapByMapId(1, mapId); }

    test::RealServer m_server;
};

TEST_F(HeroService, RefusesWhatIsClosedSpentOrUnpaid) {
    m_server.login("Ash");
    // This player has no hero chapters open yet, so even the first stage is refused; the login
    // further down brings one who has.
    EXPECT_EQ(code("chapter", R"({"cid": 1})"), "1301");
    EXPECT_EQ(code("battle", R"({"mid": 1101})"), "1301");
    EXPECT_EQ(hero("chapters")["data"]["heroChapters"].size(), 0u);

    m_server.login();
    // A closed stage (1102) and an unknown one (9999) get different codes, and an id sent as text
    // is refused although the stage exists. The draw and the repeat fail because no battle has
    // been won.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"battle", R"({"mid": 1102})", "1301"},
        {"battle", R"({"mid": 1202})", "1301"},
        {"battle", R"({"mid": 9999})", "1011"},
        {"battle", R"({"mid": "1101"})", "1001"},
        {"draw", R"({"mid": 1101, "isPay": 0})", "1302"},
        {"onceMore", R"({"mid": 1101})", "1001"},
        {"achieveReward", R"({"cid": 1, "id": 1})", "1001"},
        {"chapter", R"({"cid": 3})", "1301"},
    };
    for (const auto& [method, args, expected] : cases) EXPECT_EQ(code(method, args), expected) << method << args;
    // Done last, so that the lack of power cannot be the cause of the refusals above. Stage 1101
    // is open to this player.
    setUser(R"({"pow": 0})");
    EXPECT_EQ(code("battle", R"({"mid": 1101})"), "1004");
}

// A won trial: its free draws, one paid draw and no more; its condition's reward once; another run for gems.
TEST_F(HeroService, AWinDealsCardsAndMeetsTheCondition) {
    m_server.login();
    models()->getPveHeroModel()->setNowCid(1);
    models()->getPveHeroModel()->setLastShowChapterID(1);
    ASSERT_EQ(code("chapter", R"({"cid": 1})"), "0000");
    JsonDocument won = hero("battle", R"({"mid": 1101})");
    ASSERT_EQ(won["code"].asString(), "0000");
    ASSERT_TRUE(won["data"]["heroSettle"]["win"].asBool());
    EXPECT_TRUE(won["data"]["heroSettle"]["aComp"].asBool());
    EXPECT_EQ(won["data"]["hero"]["cards"].size(), 6u);
    // The win has used up today's run.
    EXPECT_EQ(code("battle", R"({"mid": 1101})"), "1009");

    const unsigned gems = player()->getPoints();
    // A paid draw is refused as long as free ones are left.
    EXPECT_EQ(code("draw", R"({"mid": 1101, "isPay": 1})"), "1001");
    for (int free = 0; free < 2; ++free) EXPECT_EQ(code("draw", R"({"mid": 1101, "isPay": 0})"), "0000");
    EXPECT_EQ(code("draw", R"({"mid": 1101, "isPay": 0})"), "1001");
    JsonDocument paid = hero("draw", R"({"mid": 1101, "isPay": 1})");
    EXPECT_EQ(paid["code"].asString(), "0000");
    // A card of type 7 brings gems itself, so they are set against the price of 20: a prize of 5
    // makes the draw cost 15 net.
    const unsigned won7 = paid["data"]["drop"]["type"].asUInt() == 7 ? paid["data"]["drop"]["point"].asUInt() : 0;
    EXPECT_EQ(player()->getPoints(), gems - 20 + won7);
    // One paid draw is the limit, and the code differs from that of a free draw too many.
    EXPECT_EQ(code("draw", R"({"mid": 1101, "isPay": 1})"), "1302");

    EXPECT_EQ(code("achieveReward", R"({"cid": 1, "id": 2})"), "1001");
    EXPECT_EQ(code("achieveReward", R"({"cid": 1, "id": 1})"), "0000");
    EXPECT_EQ(code("achieveReward", R"({"cid": 1, "id": 1})"), "1008");
    EXPECT_EQ(hero("chapters")["data"]["heroChapters"].at(0)["rewards"].size(), 1u);

    EXPECT_EQ(code("onceMore", R"({"mid": 1101})"), "0000");
    // The repeat resets the day's count in the client's model as well, and a second one is refused
    // until that run has been used.
    EXPECT_EQ(stage(1101)->todayTimes, 0u);
    EXPECT_EQ(code("onceMore", R"({"mid": 1101})"), "1001");
    EXPECT_EQ(code("battle", R"({"mid": 1101})"), "0000");
    // The battle just fought counts for today; a day later the count is back to 0 without a repeat
    // being bought.
    m_server.advance(86400);
    EXPECT_EQ(hero("chapter", R"({"cid": 1})")["data"]["heroes"].at(0)["todayTimes"].asUInt(), 0u);
}

}  // namespace
