/*
 * Sends Equip requests to a RealServer and checks the reply codes together with what the account
 * holds afterwards. Pieces are found by kind and by whether they are worn, and items and
 * experience are read back through requests of their own, so that a reply is not the sole witness
 * of its effect. The expected amounts rest on the account that was logged in.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tests/support/RealServer.h"

namespace {

class EquipService : public testing::Test {
protected:
    JsonDocument equip(const std::string& method, const std::string& args) {
        return m_server.request("Equip", method, args);
    }
    std::string code(const std::string& method, const std::string& args) {
        return equip(method, args)["code"].asString();
    }
    // The first owned piece of that kind, worn or not.
    unsigned find(unsigned kind, bool worn) {
        // A piece is worn when its pid is not 0. The search gives 0 when no piece fits, which the
        // tests also use to see that a piece is gone.
        JsonDocument all = equip("getEquips", "{}");
        for (JsonView piece : all["data"]["equips"].elements())
            if (piece["eid"].asUInt() == kind && (piece["pid"].asUInt() != 0) == worn) return piece["id"].asUInt();
        return 0;
    }
    unsigned held(unsigned item) {
        return m_server.request("Item", "getItem", fmt::format(R"({{"id": {}}})", item))["data"]["item"]["num"]
            .asUInt();
    }

    unsigned exp(unsigned id) {
        return equip("getEquip", fmt::format(R"({{"id": {}}})", id))["data"]["equip"]["exp"].asUInt();
    }

    test::RealServer m_server;
};

// Refusals change nothing: no item, coin or piece is lost.
TEST_F(EquipService, RefusesWhatCannotBeDoneAndKeepsEverything) {
    m_server.login();
    const unsigned worn = find(10401, true), spare = find(10401, false), spear = find(10101, false);
    ASSERT_TRUE(worn && spare && spear);
    const unsigned before = exp(worn);
    // The refine case with two items asks for one 7011, which is there, and 999 of 7012, which are
    // not. It must be refused as a whole, so 7011 still stands at 200 afterwards. In the last case
    // {0} fills both places, making the piece its own heir.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"decompose", fmt::format(R"({{"ids": [{}]}})", worn), "1001"},
        {"decompose", R"({"ids": []})", "1001"},
        {"refine", fmt::format(R"({{"id": {}, "items": {{"7011": 1}}}})", spear), "1013"},
        {"refine", fmt::format(R"({{"id": {}, "items": {{"7021": 1}}}})", worn), "1001"},
        {"refine", fmt::format(R"({{"id": {}, "items": {{"7011": 1, "7012": 999}}}})", worn), "1005"},
        {"strengthen", R"({"id": 424242})", "1011"},
        {"inherit", fmt::format(R"({{"fid": {0}, "tid": {0}}})", spare), "1001"},
    };
    for (const auto& [method, args, expected] : cases) EXPECT_EQ(code(method, args), expected) << method << args;
    EXPECT_EQ(held(7011), 200u);
    EXPECT_EQ(exp(worn), before);

    m_server.login("Novice");
    // The login changed the account, so the ids found before do not apply and the spear is looked
    // up again.
    const unsigned rookieSpear = find(10101, false);
    EXPECT_EQ(code("auto", fmt::format(R"({{"id": {}}})", rookieSpear)), "1007");
    m_server.control("player", R"({"user": {"coin": 20}})");
    EXPECT_EQ(code("strengthen", fmt::format(R"({{"id": {}}})", rookieSpear)), "1002");
    // The refused enhancement must leave the level at 1.
    EXPECT_EQ(equip("getEquip", fmt::format(R"({{"id": {}}})", rookieSpear))["data"]["equip"]["lv"].asUInt(), 1u);
}

// Refining spends the items and turns experience into levels; breaking down gives coins and refine items.
TEST_F(EquipService, RefiningAndBreakingDownPayInItems) {
    m_server.login();
    const unsigned worn = find(10401, true), leather = find(20101, false), before = exp(worn);
    JsonDocument refined = equip("refine", fmt::format(R"({{"id": {}, "items": {{"7013": 3}}}})", worn));
    ASSERT_EQ(refined["code"].asString(), "0000");
    EXPECT_EQ(held(7013), 197u);
    // Each of the three items is worth 200. The total of 1800 below means that the piece started
    // at 1200.
    EXPECT_EQ(refined["data"]["equip"]["exp"].asUInt(), before + 600);
    EXPECT_EQ(refined["data"]["equip"]["refining"].asUInt(), 3u) << "1800 of the 2000 that a red piece needs for 4";

    JsonDocument broken = equip("decompose", fmt::format(R"({{"ids": [{}]}})", leather));
    ASSERT_EQ(broken["code"].asString(), "0000");
    // Holds only while the account has a single loose piece of this kind, since find would return
    // the next one.
    EXPECT_EQ(find(20101, false), 0u);
    EXPECT_GE(broken["data"]["drops"].size(), 1u);
}

}  // namespace
