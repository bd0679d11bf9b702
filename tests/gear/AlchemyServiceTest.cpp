/*
 * Drives the Alchemy service through a RealServer and checks the codes and data of its JSON
 * replies. The tests log in first and pick pills by what they are, not by a fixed id. Pill count
 * and chi are read anew from the server on each call, so a figure taken before an action can be
 * set against one taken after it. The expected numbers rest on the account that login() opens.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tests/support/RealServer.h"

namespace {

class AlchemyService : public testing::Test {
protected:
    JsonDocument alchemy(const std::string& method, const std::string& args = "{}") {
        return m_server.request("Alchemy", method, args);
    }
    std::string code(const std::string& method, const std::string& args) {
        return alchemy(method, args)["code"].asString();
    }
    // The first owned pill that matches, as its id; 0 when none does.
    template <class Matches>
    unsigned find(Matches matches) {
        // The reply needs a name: before C++23 a temporary document in the range expression would
        // be destroyed before the first pass.
        JsonDocument all = alchemy("getAlchemy");
        for (JsonView pill : all["data"]["alchemyPills"].elements())
            if (matches(pill)) return pill["id"].asUInt();
        return 0;
    }
    unsigned count() { return alchemy("getAlchemy")["data"]["alchemyPills"].elements().size(); }
    unsigned chi() { return alchemy("getAlchemy")["data"]["chiNum"].asUInt(); }

    test::RealServer m_server;
};

// Refusals change nothing: no pill, chi or herb is lost.
TEST_F(AlchemyService, RefusesWhatCannotBeDoneAndKeepsEverything) {
    m_server.login();
    const unsigned worn = find([](JsonView pill) { return pill["pid"].asUInt() != 0; });
    const unsigned loose = find([](JsonView pill) { return pill["pid"].asUInt() == 0 && pill["aid"].asUInt() == 711; });
    // An id of 0 would still be sent, and the cases below could then be refused for the wrong
    // reason.
    ASSERT_TRUE(worn && loose);
    const unsigned pills = count(), chiBefore = chi();
    // The first case mixes a loose pill with a worn one, so the refusal has to cover the whole
    // list and leave the loose one too. The two equip cases differ in what is wrong: pos 2 does
    // not suit this pill, while fid 999 gives 1011, the same code as the unknown pill 424242.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"decompose", fmt::format(R"({{"aids": [{}, {}]}})", loose, worn), "1001"},
        {"decompose", R"({"aids": []})", "1001"},
        {"strengthen", R"({"aid": 424242})", "1011"},
        {"equipAlchemyPill", fmt::format(R"({{"aid": {}, "fid": 101, "pos": 2}})", loose), "1001"},
        {"equipAlchemyPill", fmt::format(R"({{"aid": {}, "fid": 999, "pos": 1}})", loose), "1011"},
    };
    for (const auto& [method, args, expected] : cases) EXPECT_EQ(code(method, args), expected) << method << args;
    EXPECT_EQ(count(), pills);
    EXPECT_EQ(chi(), chiBefore);

    m_server.control("player", R"({"user": {"point": 199}})");
    EXPECT_EQ(code("cAlchemyTimes", "{}"), "1003");
    EXPECT_EQ(count(), pills);
}

// A batch names the stage after each pill and leaves the furnace's state to the client; a single make sends it.
TEST_F(AlchemyService, ABatchListsAStageForEachPill) {
    m_server.login();
    JsonDocument batch = alchemy("alchemyTimes");
    ASSERT_EQ(batch["code"].asString(), "0000");
    EXPECT_EQ(batch["data"]["drops"].elements().size(), 10u);
    EXPECT_EQ(batch["data"]["alchemyStages"].elements().size(), 10u);
    EXPECT_FALSE(batch["data"]["alchemy"].isObject());
    // One item goes for each of the ten pills, sent as a change and not as a new total.
    EXPECT_EQ(batch["data"]["item_change"]["num"].asInt(), -10);

    JsonDocument one = alchemy("alchemy");
    // lastId is compared with the kind of the pill made, its aid, and not with the id of the
    // single pill.
    const unsigned made = one["data"]["drops"].elements()[0]["pill"]["aid"].asUInt();
    EXPECT_EQ(one["data"]["alchemy"]["lastId"].asUInt(), made);
}

// Dissolving gives chi for the grade and for every level that the pill was enhanced by.
TEST_F(AlchemyService, DissolvingAnEnhancedPillReturnsItsChi) {
    m_server.login();
    const unsigned loose = find([](JsonView pill) { return pill["pid"].asUInt() == 0 && pill["aid"].asUInt() == 712; });
    ASSERT_TRUE(loose);
    const unsigned start = chi();
    JsonDocument up = alchemy("strengthen", fmt::format(R"({{"aid": {}}})", loose));
    ASSERT_EQ(up["code"].asString(), "0000");
    EXPECT_EQ(up["data"]["alchemyPill"]["lv"].asUInt(), 2u);
    EXPECT_EQ(up["data"]["chiNum"].asUInt(), start - 20);
    JsonDocument gone = alchemy("decompose", fmt::format(R"({{"aids": [{}]}})", loose));
    ASSERT_EQ(gone["code"].asString(), "0000");
    // 20 for the grade and 20 for the one level gained. Starting from 100 chi, strengthening
    // leaves 80 and dissolving brings 120, which is start + 20.
    EXPECT_EQ(gone["data"]["drops"].elements()[0]["chi"].asUInt(), 20u + 20u);
    EXPECT_EQ(chi(), start + 20);
}

}  // namespace
