/*
 * Checks the tower climb: progress and buff offers, fights, the two rankings, the price of
 * continuing and the reset at midnight. Replies update the model, which announces changes through
 * events, and several tests care about which events are sent and in what order, because a fight
 * that is shown delays the screen's refresh. Rankings are fetched by age and by day, and the climb
 * is dropped when the server's day ends, so these tests move the clock between steps.
 */
#include "model/item/ItemInfo.h"
#include "model/tower/TowerModel.h"
#include "tests/competitive/Clock.h"
#include "tests/support/Models.h"

using test::feedReply;
using test::setClockTo;

namespace {

class Tower : public testing::Test {
protected:
    void SetUp() override {
        setClockTo(12);
        tower = models()->getTowerModel();
    }

    std::vector<unsigned> ranksOf(engine::Array* list) const {
        std::vector<unsigned> ranks;
        for (tower::TowerRankInfo* row : ArrayOf<tower::TowerRankInfo>(list)) ranks.push_back(row->rank);
        return ranks;
    }

    TowerModel* tower;
};

}  // namespace

TEST_F(Tower, TheClimbAndItsBuffs) {
    test::Events events;
    events.listen(tower, {"update tower info", "update tower add"});
    feedReply("Tower_get", R"({'tower':{'mid':8,'last_hard':10,'rnum':3,'points':40,
        'buffstr':[{'id':1,'bid':2,'value':5,'cost':10}],'m_item':{'itemId':5005,'num':1}},
        'tower_add':{'att':0.05,'hp':0.1}})");
    // The pointer is read again after the later replies, which only works if the model updates
    // this object in place rather than replacing it.
    tower::TowerInfo* climb = tower->getTowerInfo();
    EXPECT_TRUE(tower->isSynced());
    EXPECT_TRUE(tower->IsNeedChooseBuf());
    EXPECT_EQ(climb->buffs.front()->cost, 10);
    EXPECT_EQ(climb->item->getItemId(), 5005u);
    EXPECT_EQ(climb->todayRound(), 0u) << "never below 0";
    EXPECT_FLOAT_EQ(tower->getTowerAdd()->att, 0.05f);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"update tower add", "update tower info"}));

    // A missing buffstr and an empty one differ: the first leaves the offer standing, the second
    // withdraws it.
    feedReply("Tower_setBuff", "{'tower':{'scores':4}}");
    EXPECT_EQ(climb->buffs.size(), 1u) << "no buffstr keeps the offer";
    feedReply("Tower_setBuff", "{'tower':{'buffstr':[]}}");
    EXPECT_TRUE(climb->buffs.empty());
    EXPECT_FALSE(tower->IsNeedChooseBuf());
}

TEST_F(Tower, AFightOnAPassedFloorShowsNoBattle) {
    // An observer has to be an engine object, so the list of battle kinds lives in one.
    struct Starts : engine::Object {
        std::vector<int> kinds;
    };
    RefPtr<Starts> starts = engine::construct<Starts>();
    globalEvents()->addObserver(
        starts.get(),
        [&](engine::Object*, engine::Object* kind) {
            starts->kinds.push_back(static_cast<engine::Integer*>(kind)->getValue());
        },
        "start battle");
    test::Events events;
    events.listen(tower, {"update tower info"});
    events.listen(globalEvents(), {"show drops"});

    // Floor 8 lies below the hardest one reached, 10, so the fight goes straight to its result.
    // With 5 further down, the same fight is shown as a battle of kind 2.
    feedReply("Tower_get", "{'tower':{'mid':8,'last_hard':10}}");
    // Drops the events of the load, so that the next check sees only those of the fight.
    events.take();
    feedReply("Tower_fight", "{'tower':{'mid':9},'win':1,'buff':[{'id':3}]}", "{'lv':2}", false);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"update tower info", "show drops"}));
    EXPECT_TRUE(tower->IsWin());
    EXPECT_TRUE(tower->IsInBattle());
    EXPECT_EQ(tower->getTowerStatus()->fightResult->buffs.size(), 1u);

    feedReply("Tower_get", "{'tower':{'mid':8,'last_hard':5}}");
    events.take();
    feedReply("Tower_fight", "{'tower':{'mid':9},'win':0}", "{'lv':2}", false);
    EXPECT_EQ(events.take(), std::vector<std::string>{"show drops"}) << "the screen refreshes after the battle";
    EXPECT_EQ(starts->kinds, std::vector<int>{2});
    // The new floor is stored at once, although the event for it was held back.
    EXPECT_EQ(tower->getTowerInfo()->mid, 9);
}

TEST_F(Tower, RankingsAreDenseInReplyOrderAndFetchedByDay) {
    test::FakeServer server;
    tower->updateTowerRank();
    // Equal scores share a rank and the next score takes the following number, so 9, 9, 7 give 1,
    // 1, 2.
    feedReply("Tower_rank", "{'towerranks':[{'mnum':9,'name':'Ada'},{'mnum':9},{'mnum':7}],'myrank':4}");
    EXPECT_EQ(ranksOf(tower->getRanks()), (std::vector<unsigned>{1, 1, 2}));
    EXPECT_EQ(tower->getMyRank(), 4u);
    // Only neighbouring rows are compared and nothing is sorted: the second 9 follows a 7 and gets
    // rank 3 instead of joining the first.
    feedReply("Tower_old_rank", "{'towerranks':[{'mnum':9},{'mnum':7},{'mnum':9}]}");
    EXPECT_EQ(ranksOf(tower->getOldRanks()), (std::vector<unsigned>{1, 2, 3}));

    setClockTo(12, 5);
    tower->updateTowerRank();
    tower->updateTowerOldRank();
    EXPECT_EQ(server.sent(), std::vector<std::string>{"Tower_rank"}) << "only the first ask";
    // The forced call asks although the ranking is only five minutes old. The second request comes
    // from 12:11, when the last answer is eleven minutes old.
    tower->updateTowerRank(true);
    setClockTo(12, 11);
    tower->updateTowerRank();
    EXPECT_EQ(server.sent(), (std::vector<std::string>{"Tower_rank", "Tower_rank"}));

    setClockTo(23, 58);
    feedReply("Tower_rank", "{'towerranks':[]}");
    // The ranking is just four minutes old here, so its age would not cause a request. The change
    // of day does, for both rankings.
    setClockTo(0, 2, 0, 1);
    tower->updateTowerRank();
    tower->updateTowerOldRank();
    EXPECT_EQ(server.sent(), (std::vector<std::string>{"Tower_rank", "Tower_old_rank"})) << "a new day's rankings";
}

TEST_F(Tower, ContinuePrices) {
    tower::TowerContinueData coins(TableRow({"1", "0", "3", "10", "5", "2"}));
    tower::TowerContinueData points(TableRow({"2", "0", "0", "10", "5", "2"}));
    // The base price of 3 is multiplied by a factor that grows with the player's level: 3 at level
    // 1, 27 at level 20 and 834 at level 50.
    for (auto [level, factor] : {std::pair{1u, 1u}, {10, 2}, {20, 9}, {30, 28}, {50, 278}}) {
        test::setPlayer(level);
        EXPECT_EQ(tower->getNeedCoins(&coins), 3 * factor) << level;
    }
    // The player is still at level 50 from the loop, so the 0 comes from the row's own coin price
    // and not from a low level.
    EXPECT_EQ(tower->getNeedCoins(&points), 0u);
    EXPECT_EQ(points.getNeedPoint(), 10);
    EXPECT_FALSE(tower->getContinueDatas()->empty());
    ArrayOf<tower::TowerExchangeInfo> shop;
    tower->getExchangeArray(shop);
    EXPECT_EQ(shop.front()->getNeedPoint(), 50u);
}

TEST_F(Tower, TheClimbIsForgottenAtMidnight) {
    feedReply("Tower_get", "{'tower':{'mid':3}}");
    test::passTime(0.1);
    EXPECT_TRUE(tower->isSynced());
    // One second before midnight the climb must still be there. The 0.1 seconds that follow do not
    // reach the new day, while the 1.5 after them do.
    test::setServerTime(test::kDayStart + 86400 - 1);
    test::passTime(0.1);
    EXPECT_TRUE(tower->isSynced());
    test::passTime(1.5);
    EXPECT_FALSE(tower->isSynced());
    // A fresh reply after midnight must last, so the reset may not fire again on the next update.
    feedReply("Tower_get", "{'tower':{'mid':1}}");
    test::passTime(0.1);
    EXPECT_TRUE(tower->isSynced()) << "the next reset is a day away";
}
