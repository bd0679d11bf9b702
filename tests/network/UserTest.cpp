/*
 * Feeds server replies to the client and checks what the user model and the player make of them:
 * values, countdowns and posted events. The fixture's tables and first reply set a known start of
 * level 1, 60 power, 50 coins and 10 points, from which the expected numbers follow. A test then
 * changes that state by a reply or a setter, moves the clock by hand where time matters, and reads
 * the diary or the requests sent.
 */
#include "app/GameManager.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/user/UserModel.h"
#include "tests/network/Watchers.h"

namespace {

class User : public testing::Test {
protected:
    User() {
        // Column t is the total experience at which a level is reached (10 for level 2, 30 for
        // level 3), and p is the level's full power.
        test::provideTable("data/user_lv_exp", "l\tm\tt\tp\n1\t10\t0\t60\n2\t20\t10\t65\n3\t30\t30\t70\n");
        test::provideTable("data/user_up_award", "l\tc\tp\tu\n2\t100\t5\t2\n3\t200\t7\t3\n");
        test::syncClock();
        model = models()->getUserModel();
        // This reply comes before the diary watches, so the events of the setup stay out of a
        // test's entries.
        receive("'lv':1,'pow':60,'coin':50,'point':10");
        diary->watch(player(), {"update useinfo", "reset schedule"});
        diary->watch(globalEvents(), {"user levelup", "user viplevelup"});
    }

    static void receive(const std::string& members) { test::feedReply("User_get", "{'user':{" + members + "}}"); }

    test::FakeServer server;
    UserModel* model = nullptr;
    RefPtr<Diary> diary = Diary::create();
};

TEST_F(User, TakesOnlyTheMembersThatArePresent) {
    diary->watch(model, {"pve rush time"});
    // The coins exceed 4294967295, so they need more than 32 bits. A text in place of a number
    // leaves the 10 points alone.
    receive("'name':'Ash','coin':5000000000,'lastRush':9,'point':'junk'");
    EXPECT_EQ(player()->getUserName(), "Ash");
    EXPECT_EQ(player()->getCoins(), 5'000'000'000u);
    EXPECT_EQ(player()->getPoints(), 10u);
    EXPECT_EQ(diary->take(), (Texts{"pve rush time", "update useinfo"}));
}

TEST_F(User, AnnouncesRisesButNotTheFirstLevel) {
    receive("'lv':2,'vip':3,'coin':1000");
    EXPECT_EQ(diary->take(), (Texts{"update useinfo", "user levelup", "user viplevelup"}));
    // The award for reaching level 2 comes on top of the count in the reply: 1000 + 100.
    EXPECT_EQ(player()->getCoins(), 1100u);

    // With the old state gone there is no earlier level to rise from, so level 3 must not be
    // announced.
    DataManager::purgeSharedDataManager();
    receive("'lv':3");
    EXPECT_EQ(diary->take(), Texts{});
}

TEST_F(User, GainsEveryLevelReachedAndPostsAfterTheDelay) {
    player()->addExp(5, 1);
    EXPECT_EQ(player()->getUserLv(), 1);
    // 5 + 95 = 100 passes both thresholds at once, so the awards of levels 2 and 3 add up: 10 + 5
    // + 7 = 22 points.
    player()->addExp(95, 1);
    EXPECT_EQ(player()->getUserLv(), 3);
    EXPECT_EQ(player()->getPower(), 70);
    EXPECT_EQ(player()->getPoints(), 22u);
    test::passTime(0.9);
    EXPECT_EQ(diary->take(), Texts{});
    test::passTime(0.2);
    // Each addExp posts its own update after its delay of one second, but the two levels gained
    // together are announced once.
    EXPECT_EQ(diary->take(), (Texts{"update useinfo", "update useinfo", "user levelup"}));

    // The player is already past this maximum, so further experience is dropped and the total
    // stays at 100 instead of 200.
    models()->getConfigModel()->setConfigByKey("USER_LEVEL_MAX", "2");
    player()->addExp(100);
    EXPECT_EQ(player()->getUserExp(), 100u);
}

TEST_F(User, ChangesCurrenciesWithoutWrapping) {
    test::feedReply("A_b", "{'coin_change':-20,'point':120}");
    EXPECT_EQ(player()->getCoins(), 30u);
    EXPECT_EQ(player()->getPoints(), 120u);
    // Each change takes more than is there. A single count that wrapped round would make the sum
    // below differ from zero.
    player()->changeCoins(-31);
    player()->changePoints(-121);
    player()->changePower(100, false);
    EXPECT_EQ(player()->getCoins() + player()->getPoints() + player()->getPower(), 0u);
}

TEST_F(User, CountsDownToTheNextPointOfPower) {
    player()->setPower(55);
    // The first drop leaves the full 60 and starts the countdown; the second finds it running and
    // must not restart it.
    player()->setPower(50);
    EXPECT_EQ(diary->take(), (Texts{"reset schedule", "update useinfo", "update useinfo"}));

    // A point takes 360 seconds. After 700 the second one is 2 * 360 - 700 = 20 away; exactly 360
    // gives 0 instead of a new round, and so does a stamp in the future.
    for (auto [passed, left] : {std::pair{0, 360}, {360, 0}, {361, 359}, {-5, 0}, {700, 20}}) {
        receive(fmt::format("'pow':58,'up_ts':{}", test::kStartTime - passed));
        EXPECT_EQ(player()->getPowerRecTime(), left) << passed;
    }
    // From the last pair: 20 seconds to 59 and another 360 to the full 60. The request is due when
    // the 20 are over, hence the steps of 19 and 2.
    EXPECT_EQ(player()->getPowerFullTime(), 380);
    test::passTime(19);
    EXPECT_EQ(server.sent(), Texts{});
    test::passTime(2);
    EXPECT_EQ(server.sent(), Texts{"User_get"});
}

// Stamina below zero, however it is sent, is none: a whole refill away from full.
TEST_F(User, StaminaNeverFallsBelowZero) {
    // The values reach the lowest 32-bit integer, then go past it, then past the range of 64-bit
    // integers, so a careless conversion would show.
    for (const char* power : {"-1", "-2147483648", "-99999999999", "-1e308"}) {
        receive(fmt::format("'pow':{},'up_ts':{}", power, test::kStartTime));
        EXPECT_EQ(player()->getPower(), 0) << power;
        EXPECT_EQ(player()->getPowerFullTime(), 360 * 60) << power;
    }
    player()->setPower(-5);
    EXPECT_EQ(player()->getPower(), 0);
}

TEST_F(User, DoesNotPollWithoutAnInterval) {
    models()->getConfigModel()->setConfigByKey("USER_POWER_REFRESH_INTERVAL", "");
    receive(fmt::format("'pow':1,'up_ts':{}", test::kStartTime - 9));
    EXPECT_EQ(player()->getPowerRecTime(), 0);
    // At 360 seconds a point, the next one would be due after 351, so a poll would have come
    // within these 400.
    test::passTime(400);
    EXPECT_EQ(server.sent(), Texts{});
}

TEST_F(User, LooksUpVipLevels) {
    receive("'vip':2,'tamount':10,'pow_times':1");
    EXPECT_EQ(model->getVipLevelByRmb(0), 1);
    EXPECT_EQ(model->getVipLevelByRmb(30), 3);
    EXPECT_EQ(model->getVipLevelByRmb(-1), 0);
    // Level 3 is reached at 30 in all, and 10 are already paid.
    EXPECT_EQ(model->getToVipLevelCost(3), 20);
    EXPECT_EQ(player()->getRemainBuyPowTimes(), 2);
    EXPECT_EQ(model->getVipInfoByVipLevel(0)->getAddPowerCountMax(), 1);
    EXPECT_THAT(model->getVipInfoByVipLevel(1)->getVipDesc(), testing::HasSubstr("\n"));

    // A level that the table lacks yields zeros instead of a failed lookup.
    receive("'vip':99");
    EXPECT_EQ(player()->getRemainBuyPowTimes(), 0);
    EXPECT_EQ(model->getToVipLevelCost(99), 0);
}

TEST_F(User, HoldsPrivilegesUntilTheEarliestEnds) {
    const auto now = test::kStartTime;
    // The cooldown is 600 seconds, of which 60 have passed.
    receive(fmt::format("'lastRush':{}", now - 60));
    test::feedReply("User_privileges", fmt::format("{{'privileges':[{{'id':9,'endTs':{0}}},{{'id':8,'endTs':{0}}},"
                                                   "{{'id':2,'endTs':{1}}},{{'id':77}}]}}",
                                                   now + 99, now + 5));
    EXPECT_TRUE(model->checkPrivilegeType(user::kPrivilegeRush));
    EXPECT_FALSE(model->checkPrivilegeType(user::kPrivilegeOnceMore));
    EXPECT_EQ(player()->getRushCD(), 540);
    EXPECT_EQ(player()->getRushCDCost(), 8);  // 9 minutes, 20% off

    // The entry that ends at 5 decides when to ask again, not those at 99. The one without an end
    // must not count as ended at once, or the request would come too early.
    test::passTime(5.5);
    EXPECT_TRUE(model->getPrivilegesSynced());
    test::passTime(1);
    EXPECT_EQ(server.sent(), Texts{"User_privileges"});
    EXPECT_FALSE(model->checkPrivilegeType(~0u));
}

TEST_F(User, AsksForTheTimeAgainOnlyWhenLoggedIn) {
    GameManager* game = GameManager::sharedGameManager();
    game->SyncGame();
    EXPECT_EQ(server.sent(), Texts{});
    model->setLogin(true);
    // The reply is laid out before it is asked for. It arrives with the next step of the clock, so
    // right after SyncGame the time is still not synced.
    server.replyRaw("System_syncTime", R"({"code":"0000","ts":5000})");
    game->SyncGame();
    EXPECT_FALSE(game->isTimeSynced());
    test::passTime(0);
    EXPECT_TRUE(game->isTimeSynced());
    EXPECT_EQ(game->getServerTime(), 5000u);
}

}  // namespace
