/*
 * Checks the tombs a player occupies: what they yield, what state they are in, who may help in a
 * fight and when lists are fetched again. Production is worked out from stored times whenever it
 * is read, so those tests build single tombs with times around a fixed start. The other tests send
 * replies through the shared model, where a fight, a search or a collected bonus changes lists
 * that later steps depend on. A fake server shows that lists still fresh cause no further request.
 */
#include "model/kingtomb/KingTombModel.h"
#include "model/user/UserModel.h"
#include "tests/competitive/Clock.h"
#include "tests/support/Models.h"

using test::feedReply;
using test::setClockTo;

namespace {

// A guild mate, as the guild model lists him.
class Mate : public engine::Object {
public:
    explicit Mate(unsigned id) : m_id(id) {}
    unsigned getUserId() const { return m_id; }

private:
    unsigned m_id;
};

class KingTomb : public testing::Test {
protected:
    void SetUp() override {
        setClockTo(12);
        test::setPlayer(30);
        tombs = models()->getKingTombModel();
    }

    // A tomb of that type, occupied and ending at the given minutes from now.
    kingTomb::kingTombInfo* tomb(int occupied, int ends, int spedUp = 0, unsigned type = 1, unsigned extra = 0) {
        // Times count from the fixed start and not from the current clock, so moving the clock
        // makes a tomb older. An end or speed-up of 0 is passed on as 0, meaning none, and cannot
        // stand for the present moment.
        const unsigned now = test::kStartTime;
        kingTomb::kingTombInfo* found = kingTomb::kingTombInfo::create();
        found->parse(test::json(fmt::format(
            "{{'treasureId':1,'treasureType':{},'coinOutput':1.0,'occupyTs':{},'endTs':{},'speedUpTs':{},"
            "'extraOutputType':{}}}",
            type, now + occupied * 60, ends == 0 ? 0 : now + ends * 60, spedUp == 0 ? 0 : now + spedUp * 60, extra)));
        return found;
    }

    void receiveTombs() {
        // Tomb 1 has the player among its attackers, together with user 5, and so counts as being
        // fought over. Tomb 2 has an occupant and no fight. Both users 5 and 6 start out as used
        // helpers.
        feedReply("DragonValley_getOccupyList", fmt::format(R"({{'allAssistUserIds':[5,6],'searchTimes':2,'occupyList':[
                      {{'treasureId':1,'occupyTs':1,'attackUserData':[{{'uid':5,'die':1}},{{'uid':{}}}]}},
                      {{'treasureId':2,'occupyId':44,'defendUserData':[{{'uid':44,'name':'Bo'}}]}}]}})",
                                                            player()->getUserId()));
    }

    KingTombModel* tombs;
};

}  // namespace

TEST_F(KingTomb, ProductionCountsDoubleAfterASpeedUp) {
    // Two hours at 1.0 a second give 7200.
    EXPECT_EQ(tomb(-120, 120)->getMyInfo()->getOutputNum(), 7200u);
    EXPECT_EQ(tomb(-120, 120, -120)->getMyInfo()->getOutputNum(), 14400u) << "sped up from the start";
    // Four hours in all, of which the last two count double: 7200 + 14400 = 21600.
    EXPECT_EQ(tomb(-240, 0, -120)->getMyInfo()->getOutputNum(), 21600u) << "half-way: 1.5 times the plain output";
    EXPECT_EQ(tomb(60, 120)->getMyInfo()->getOutputNum(), 0u) << "not begun";
    EXPECT_EQ(tomb(-59, 120, 0, 5, 1)->getMyInfo()->getOutputItemNum(), 0u) << "only full hours";
    // Thirty minutes at the normal rate and 45 at the double rate make 120 effective minutes, so
    // two full hours are paid. The 75 minutes on the clock alone would pay for one.
    EXPECT_EQ(tomb(-75, 120, -45, 5, 1)->getMyInfo()->getOutputItemNum(), 10u) << "two effective hours, 5 an hour";
    EXPECT_EQ(tomb(-75, 120, -45, 5, 9)->getMyInfo()->getOutputItemNum(), 0u) << "no such output";
    EXPECT_EQ(tomb(-10, 120, 30)->getMyInfo()->getSpeedUpTs(), test::kStartTime) << "a future speed-up is now";
    EXPECT_EQ(tomb(-10, 120)->getMyInfo()->getSpeedNum(), 3600u);

    // The output is read once before the clock moves, because that first reading sets the end.
    // Half an hour later the tomb would otherwise have reached 5400.
    kingTomb::kingTombBaseInfo* open = tomb(-60, 0)->getMyInfo();
    EXPECT_EQ(open->getOutputNum(), 3600u);
    setClockTo(12, 30);
    EXPECT_EQ(open->getOutputNum(), 3600u) << "an open end is fixed when first counted";
}

TEST_F(KingTomb, StatesPricesAndLimits) {
    EXPECT_EQ(tomb(-10, 120)->getSpeedUpYuan(), 10u);
    // Thirty minutes left cost as much as a whole hour, 5, and the two hours above cost 10. An end
    // in the past has to give 0 rather than a price from a negative time.
    EXPECT_EQ(tomb(-10, 30)->getSpeedUpYuan(), 5u) << "per started hour";
    EXPECT_EQ(tomb(-10, -1)->getSpeedUpYuan(), 0u) << "nothing left to speed up";
    EXPECT_EQ(tomb(-200, -90)->getSpeedUpYuan(), 0u) << "long over";
    EXPECT_EQ(tomb(-10, 120)->getState(), kingTomb::kingTombInfo::kProducing);
    EXPECT_EQ(tomb(-10, -1)->getState(), kingTomb::kingTombInfo::kFinished);

    kingTomb::kingTombInfo* found = kingTomb::kingTombInfo::create();
    // The search was 600 seconds ago, and exactly 600 is still within the limit. One second more,
    // set below, is over it.
    found->parse(test::json(fmt::format("{{'searchTs':{}}}", test::kStartTime - 600)));
    EXPECT_EQ(found->getState(), kingTomb::kingTombInfo::kFound);
    EXPECT_FALSE(found->isTimeLimit());
    setClockTo(12, 0, 1);
    EXPECT_TRUE(found->isTimeLimit());
    // Only the robbed flag is parsed into the same tomb, and it outranks the found state that the
    // search time gave it.
    found->parse(test::json("{'isRob':1}"));
    EXPECT_EQ(found->getState(), kingTomb::kingTombInfo::kRobbed);

    // Three searches are free. After that the price rises by 10 with each search and stops at 50:
    // the fourth costs 10, the fifth 20, and the eighth and tenth both 50. A price is checked only
    // where no free search is left.
    for (auto [searches, free, price] : {std::tuple{0u, 3u, 10u}, {3, 0, 10}, {4, 0, 20}, {7, 0, 50}, {9, 0, 50}}) {
        tombs->setSearchTimes(searches);
        EXPECT_EQ(tombs->getFreeFindNum(), free) << searches;
        if (free == 0) {
            EXPECT_EQ(tombs->getFindYuan(), price) << searches;
        }
    }
    EXPECT_TRUE(tombs->isOpenTombByPos(2));
    EXPECT_FALSE(tombs->isOpenTombByPos(3)) << "from VIP 3";
    EXPECT_FALSE(tombs->isOpenTombByPos(9));
    EXPECT_EQ(tombs->getTombTypeInfo(4)->getFightNum(), 3u);
}

TEST_F(KingTomb, AssistantsOfALostFightMayHelpAgain) {
    receiveTombs();
    EXPECT_EQ(tombs->getSearchTimes(), 2u);
    EXPECT_TRUE(tombs->getKingTombInfoByPos(1)->getIsFight());
    EXPECT_TRUE(tombs->getKingTombInfoByPos(2)->theKingTombIsUser());
    EXPECT_TRUE(tombs->isAssistUser(5));

    RefPtr<Mate> seven = engine::construct<Mate>(7), eight = engine::construct<Mate>(8);
    // The chosen helpers are held by position and can be looked up by user id, which the model
    // reads from the object passed in.
    tombs->addSeleteUse(seven.get(), 1);
    tombs->addSeleteUse(eight.get(), 2);
    EXPECT_TRUE(tombs->isSeleteUser(8));
    EXPECT_EQ(tombs->getSeleteUseByPos<Mate>(1), seven.get());
    // User 5 attacked tomb 1 in the list above, so losing that tomb frees him. Users 7 and 8 come
    // from the request and become used with this fight. The end flag and the win flag are
    // separate, and here the fight is over but lost.
    feedReply("DragonValley_battleStart", "{'dragonEnd':1,'dragonWin':0,'occupy':{'treasureId':1}}",
              "{'id':1,'assist':[7,8]}");
    EXPECT_FALSE(tombs->isAssistUser(5)) << "released with the lost tomb";
    EXPECT_TRUE(tombs->isAssistUser(7));
    EXPECT_FALSE(tombs->isSeleteUser(8)) << "the choice is cleared";

    // The list is received again to put user 5 back among the used helpers, since the lost fight
    // took him out and the won fight needs him there.
    receiveTombs();
    tombs->addSeleteUse(seven.get(), 1);
    feedReply("DragonValley_battleStart", "{'dragonEnd':1,'dragonWin':1,'occupy':{'treasureId':1}}",
              "{'id':1,'assist':[7]}");
    EXPECT_TRUE(tombs->isAssistUser(5)) << "a won fight keeps them used";
    EXPECT_EQ(tombs->getKingTombList()->count(), 2u);
}

TEST_F(KingTomb, TombRepliesAndAFailedSearch) {
    receiveTombs();
    test::Events events;
    events.listen(tombs, {"kingtomblist_get"});
    // The search count goes from 2 to 3 on the reply itself, so a search that fails costs no
    // attempt, as the last check of this test confirms.
    feedReply("DragonValley_search", "{'occupy':{'treasureId':3,'searchTs':5}}", "{'id':3}");
    EXPECT_TRUE(events.take().empty()) << "the screen redraws when its search animation ends";
    EXPECT_EQ(tombs->getSearchTimes(), 3u);
    EXPECT_EQ(tombs->getKingTombInfoByPos(3)->getSearchTs(), 5u);
    feedReply("DragonValley_speedUp", "{'occupy':{'treasureId':3,'occupyTs':5}}", "{'id':3}");
    EXPECT_TRUE(tombs->getKingTombInfoByPos(3)->theKingTombIsWork());
    // The finish reply is empty. Which tomb to remove can only be known from the request or from
    // the position set here.
    tombs->setRewordPos(3);
    feedReply("DragonValley_occupyFinish", "{}", "{'id':3}");
    EXPECT_EQ(tombs->getKingTombInfoByPos(3), nullptr);
    EXPECT_EQ(events.take().size(), 2u);

    for (const char* code : {"5602", "5603"}) {
        // The flag is cleared on each pass, or the second code would pass on what the first one
        // had set.
        tombs->setStopAin(false);
        test::feedError("DragonValley_search", code, "{'id':4}");
        EXPECT_TRUE(tombs->getStopAin()) << code;
    }
    EXPECT_EQ(tombs->getSearchTimes(), 3u);
}

TEST_F(KingTomb, BonusesAndLogAreAskedForOnlyWhenOld) {
    test::FakeServer server;
    tombs->getModeData();
    tombs->syncAssistBonusList();
    feedReply("DragonValley_getAssistBonusList", R"({'assistBonusList':[
        {'id':1,'assistName':'Ada','bonusData':[{'type':6,'coin':100}]},{'id':2}]})");
    EXPECT_TRUE(tombs->getHaveNewAssistBonus());
    feedReply("DragonValley_getLog", "{'occupyLogList':[{'name':'Bo','lose':[{'type':6,'coin':9}]}]}");
    EXPECT_TRUE(tombs->getHaveNewLog());
    receiveTombs();
    // At 59 seconds all three lists still count as fresh, so the two requests found below are
    // those made at noon. After two minutes the tombs and the log are asked for again.
    setClockTo(12, 0, 59);
    tombs->getModeData();
    tombs->syncAssistBonusList();
    tombs->syncLog();
    EXPECT_EQ(server.sent(),
              (std::vector<std::string>{"DragonValley_getOccupyList", "DragonValley_getAssistBonusList"}));
    setClockTo(12, 2);
    tombs->getModeData();
    tombs->syncLog();
    EXPECT_EQ(server.sent(), (std::vector<std::string>{"DragonValley_getOccupyList", "DragonValley_getLog"}));

    ArrayOf<kingTomb::AssistBonusInfo> bonuses;
    tombs->getAssistBonusList(bonuses);
    EXPECT_EQ(bonuses.front()->getBonusData()->count(), 1u);
    // The same number of rows as before is not news, even though a reply arrived. The rows
    // themselves stay in the list and are collected one by one and then all together below.
    feedReply("DragonValley_getAssistBonusList", "{'assistBonusList':[{'id':1},{'id':2}]}");
    EXPECT_FALSE(tombs->getHaveNewAssistBonus()) << "the list did not grow";
    feedReply("DragonValley_getAssistBonus", "{}", "{'id':2}");
    tombs->getAssistBonusList(bonuses);
    EXPECT_EQ(bonuses.size(), 1u);
    feedReply("DragonValley_getAllAssistBonus", "{}");
    tombs->getAssistBonusList(bonuses);
    EXPECT_TRUE(bonuses.empty());
    ArrayOf<kingTomb::LogInfo> log;
    tombs->getLogList(log);
    EXPECT_EQ(log.front()->getLose()->count(), 1u);
}
