/*
 * Checks the cup model by feeding it server replies and moving the server clock, then reading back
 * what a player may see at that moment. The clock decides which round has started, and a round's
 * results open up half an hour later or as soon as its replay is watched. Replies build the
 * bracket, the player's own matches and the bets, and later replies are merged into that state, so
 * the order of steps inside a test matters. Fake server and event recorders show which requests
 * and notifications come out.
 */
#include "model/config/ConfigModel.h"
#include "model/match/MatchModel.h"
#include "tests/competitive/Clock.h"
#include "tests/support/Models.h"

using test::feedReply;
using test::setClockTo;

namespace {

// Qualifying rounds at 12:00, 13:30, 15:00 and 16:30; the last eight at 19:00, shown from 18:00; the semi-finals at
// 20:00, the final at 21:00; results of the live rounds stay hidden for half an hour.
class Cup : public testing::Test {
protected:
    // The clock is set before the model is fetched, and the live time of 1800 seconds is what puts
    // the revealed column half an hour behind the started one in the tests below.
    void SetUp() override {
        setClockTo(9);
        models()->getConfigModel()->setConfigByKey("MATCH_LIVE_TIME", "1800");
        cup = models()->getMatchModel();
    }

    // The last eight, with the upper semi-final drawn the other way round.
    void receiveBracket() {
        // Vex wins quarter-final 1 and Ada quarter-final 2, so an unswitched semi-final would list
        // Vex first. Here it lists Ada first, which is the only sign of the switch in the data.
        feedReply("Cup_init", R"({'cup':{'signed':1,'maxBet':3},
            'process':[{'finalNum':8,'mid':1,'win':1,'oppDisp':{'name':'Vex'}},
                       {'finalNum':16,'mid':2,'win':1},{'finalNum':32,'mid':3,'win':1}],
            'mTable':[{'finalNum':8,'mid':1,'winUser':2,'disp1':{'name':'Me'},'disp2':{'name':'Vex'}},
                      {'finalNum':8,'mid':2,'winUser':1,'disp1':{'name':'Ada'},'disp2':{'name':'Bo'}},
                      {'finalNum':4,'mid':1,'winUser':1,'disp1':{'name':'Ada'},'disp2':{'name':'Vex'}}]})");
    }

    MatchModel* cup;
};

}  // namespace

TEST_F(Cup, TheStageFollowsTheClock) {
    struct Case {
        int hour, minute;
        match::MatchFinalCat started, revealed;
    };
    // The rows sit on the edges of the schedule. At 13:30 the round of 64 starts while 128 is the
    // last one revealed, and at 17:00 both columns read 16 because the 16:30 round has left its
    // hidden half hour. 65536 is the value before the first round, and 1 the value once the final
    // has begun.
    for (Case each : {Case{11, 0, 65536, 65536},
                      {12, 0, 128, 65536},
                      {13, 30, 64, 128},
                      {16, 30, 16, 32},
                      {17, 0, 16, 16},
                      {18, 0, 8, 16},
                      {19, 0, 4, 8},
                      {19, 30, 4, 4},
                      {20, 0, 2, 4},
                      {21, 29, 1, 2},
                      {21, 30, 1, 1}}) {
        setClockTo(each.hour, each.minute);
        EXPECT_EQ(cup->getConfig()->getMatching(false), each.started) << each.hour << ":" << each.minute;
        EXPECT_EQ(cup->getConfig()->getMatching(true), each.revealed) << each.hour << ":" << each.minute;
    }
    EXPECT_EQ(cup->getConfig()->getBetCost(4), 2u);
    EXPECT_EQ(cup->getConfig()->getBetCost(16), 0u);
    EXPECT_EQ(cup->getConfig()->getMatchEndTime(8), "19:00");
    EXPECT_EQ(cup->getConfig()->getMatchEndTime(16), "");
}

TEST_F(Cup, OwnMatchesSetTheNumberOfQualifyingRounds) {
    // The rounds above the last eight are counted: 64, 32 and 16 give 3, while the 8 adds nothing.
    // With three rounds the noon start belongs to 64 instead of 128.
    feedReply("Cup_init", "{'process':[{'finalNum':16},{'finalNum':32},{'finalNum':64},{'finalNum':8}]}");
    EXPECT_EQ(cup->getConfig()->roundCount, 3u);
    setClockTo(12);
    EXPECT_EQ(cup->getConfig()->getMatching(false), 64u) << "the first of three qualifying rounds";
    // A process reply replaces the list of own matches but leaves the round count alone. Otherwise
    // the single match of the last eight would bring the count to 0 and shift the whole timetable.
    feedReply("Cup_process", "{'process':[{'finalNum':8}]}");
    EXPECT_EQ(cup->getMatchInfoCount(), 1u);
    EXPECT_EQ(cup->getConfig()->roundCount, 3u);
    feedReply("Cup_process", "{'process':[]}");
    EXPECT_EQ(cup->getMatchInfoCount(), 0u);
}

TEST_F(Cup, TheBracketRevealsAsTheDayGoesOn) {
    setClockTo(18, 30);
    receiveBracket();
    ArrayOf<match::VSInfo> eight;
    cup->getVSListByFinalNum(8, eight);
    ASSERT_EQ(eight.size(), 2u);
    EXPECT_TRUE(eight.front()->player1->isShown) << "the last eight are drawn";
    EXPECT_FALSE(eight.front()->watched) << "but not fought";
    ArrayOf<match::VSInfo> four;
    cup->getVSListByFinalNum(4, four);
    EXPECT_TRUE(four.empty()) << "the semi-finals have not started";
    EXPECT_TRUE(cup->getVSInfo(4, 1)->isSwitched) << "Ada, not the upper winner Vex, stands first";

    setClockTo(19, 10);
    // These rows carry no names and the semi-final no winner. The checks further down still rely
    // on the switch and on Ada's win, so a shorter row must not wipe what the first bracket
    // brought.
    feedReply("Cup_mTable", "{'mTable':[{'finalNum':8,'mid':1,'winUser':2},{'finalNum':4,'mid':1}]}");
    EXPECT_FALSE(cup->getVSInfo(8, 1)->watched) << "the quarter-finals are live";
    EXPECT_FALSE(cup->getVSInfo(8, 1)->player2->isWin);
    // By the clock alone the started round would be 4 at 19:10. The model's own getMatching holds
    // at 8 until both quarter-finals are watched.
    EXPECT_EQ(cup->getMatching(), 8u) << "the bracket waits on the unwatched round";
    ArrayOf<match::MatchInfo> mine;
    cup->getMatchInfoVec(mine);
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_FALSE(mine.front()->watched) << "the newest match hides its result";
    EXPECT_TRUE(mine.back()->watched);

    test::Events events;
    events.listen(cup->getVSInfo(4, 1), {"match replay"});
    // The reply is empty, so the match that counts as watched is taken from the request, the last
    // argument. Marking it opens the result in the bracket, in the player's own list and in the
    // semi-final it feeds, which is also the object that sends the event.
    feedReply("Cup_mRep", "{}", "{'finalNum':8,'mid':1}");
    EXPECT_TRUE(cup->getVSInfo(8, 1)->player2->isWin);
    EXPECT_TRUE(cup->getMatchInfo(8, 1)->watched);
    EXPECT_TRUE(cup->getVSInfo(4, 1)->player2->isShown) << "the switched pairing takes the winner below";
    EXPECT_FALSE(cup->getVSInfo(4, 1)->player1->isShown);
    EXPECT_EQ(events.take(), std::vector<std::string>{"match replay"});

    feedReply("Cup_mRep", "{}", "{'finalNum':8,'mid':2}");
    EXPECT_EQ(cup->getMatching(), 4u) << "all of the round watched";

    // The semi-finals start at 20:00 and open at 20:30, so at 20:40 the refresh reveals the result
    // although no replay was asked for.
    setClockTo(20, 40);
    cup->refreshWatchedMatch();
    EXPECT_TRUE(cup->getVSInfo(4, 1)->player1->isWin) << "its hidden half hour is over";
    feedReply("Cup_mTable", "{'mTable':[{'finalNum':8,'mid':3,'winUser':3},{'finalNum':4,'mid':2,'disp1':{}}]}");
    EXPECT_FALSE(cup->getVSInfo(4, 2)->isSwitched) << "a feeder won by neither side tells nothing";
}

TEST_F(Cup, WatchedMarksLastTheDay) {
    setClockTo(19, 10);
    receiveBracket();
    feedReply("Cup_mRep", "{}", "{'finalNum':8,'mid':2}");

    // The quarter-finals stay hidden until 19:30, so at 19:20 only the saved mark can reveal this
    // match.
    setClockTo(19, 20);
    cup->readSavedData();
    feedReply("Cup_mTable", "{'mTable':[{'finalNum':8,'mid':2,'winUser':1},{'finalNum':4,'mid':1}]}");
    EXPECT_TRUE(cup->getVSInfo(8, 2)->watched) << "after a restart on the same day";
    EXPECT_TRUE(cup->getVSInfo(4, 1)->player1->isShown) << "its winner is known in the switched upper slot";
    EXPECT_FALSE(cup->getVSInfo(4, 1)->player2->isShown);

    // The last argument is the day, here one later at the same time of day. The round is live
    // again, and a mark stored without its day would give the result away.
    setClockTo(19, 10, 0, 1);
    feedReply("Cup_mTable", "{'mTable':[{'finalNum':8,'mid':2,'winUser':1}]}");
    EXPECT_FALSE(cup->getVSInfo(8, 2)->watched) << "yesterday's marks reveal nothing today";
    cup->readSavedData();
    feedReply("Cup_process", "{'process':[{'finalNum':8,'mid':1},{'finalNum':16,'mid':1}]}");
    ArrayOf<match::MatchInfo> mine;
    cup->getMatchInfoVec(mine);
    EXPECT_FALSE(mine.front()->watched);
    EXPECT_TRUE(mine.back()->watched) << "not the newest";
}

TEST_F(Cup, WhenToFetchAndRevealAgain) {
    struct Case {
        int fetchedAt, now;  // minutes of the day; a negative fetch is the day before
        int check, refresh;
    };
    // Both results are in seconds. At 12:06 the next check is at 19:00, 24840 seconds away, and
    // the next refresh at 13:30, 5040 away. After the 21:05 fetch the check waits until one second
    // past midnight, and at 22:00 the refresh is negative because 21:30 went by 1800 seconds ago.
    for (Case each : {Case{0, 0, -1, 0},
                      {11 * 60, 12 * 60 + 1, 0, 5340},
                      {12 * 60 + 5, 12 * 60 + 6, 24840, 5040},
                      {19 * 60 + 5, 19 * 60 + 6, 3240, 1440},
                      {21 * 60 + 5, 21 * 60 + 6, 10441, 1440},
                      {-60, 12 * 60, 0, 0},
                      {21 * 60 + 5, 22 * 60, 7201, -1800}}) {
        const int day = each.fetchedAt < 0 ? 1 : 0;
        // A fetch time of 0 means nothing was fetched yet, and checkTime must then be 0. That row
        // has to come first, since the later rows leave their fetch time in the same model.
        if (each.fetchedAt != 0) {
            test::setServerTime(test::kDayStart + each.fetchedAt * 60 + day * 86400);
            feedReply("Cup_process", "{'process':[]}");
        }
        test::setServerTime(test::kDayStart + each.now * 60 + day * 86400);
        EXPECT_EQ(cup->checkTime(), each.fetchedAt == 0 ? 0 : each.check) << each.fetchedAt << " " << each.now;
        if (each.now != 0) {
            EXPECT_EQ(cup->refreshTime(), each.refresh) << each.now;
        }
    }
}

TEST_F(Cup, BetsRatesRewardsAndRanking) {
    test::FakeServer server;
    test::Events events;
    events.listen(cup, {"update betList"});
    // The request names match 9 but the reply's bet names match 1, and the bet is found under the
    // reply's numbers below.
    feedReply("Cup_bet", "{'bet':{'finalNum':8,'mid':1,'betUser':2,'result':0}}", "{'finalNum':8,'mid':9}");
    EXPECT_EQ(events.take(), std::vector<std::string>{"update betList"}) << "a new bet, even before the cup loads";
    // The row for match 1 has no betUser, and the 2 from the single bet survives, so a list is
    // merged into the bets already known.
    feedReply("Cup_bets", "{'bets':[{'finalNum':8,'mid':1,'result':1},{'finalNum':4,'mid':1}]}");
    EXPECT_TRUE(events.take().empty()) << "a list waits for the cup to load";
    EXPECT_EQ(cup->getBetInfo(8, 1)->result, 1);
    EXPECT_EQ(cup->getBetInfo(8, 1)->betUser, 2);

    setClockTo(18, 30);
    receiveBracket();
    // Rates come without any match number, so they go to the match named in the request.
    feedReply("Cup_bet", "{'rate1':30,'rate2':70}", "{'finalNum':8,'mid':1}");
    EXPECT_EQ(cup->getVSInfo(8, 1)->player2->rate, 70u);

    test::Events drops;
    drops.listen(globalEvents(), {"show drops"});
    feedReply("Cup_mReward", "{}", "{'finalNum':8,'mid':1}");
    feedReply("Cup_mReward", "{}", "{'finalNum':2,'mid':1}");
    EXPECT_TRUE(cup->getMatchInfo(8, 1)->status);
    EXPECT_EQ(drops.take().size(), 2u) << "an unknown match still shows its award";

    cup->getRankData();
    EXPECT_EQ(server.sent(), std::vector<std::string>{"Cup_rank"});
    feedReply("Cup_rank", "{'cupRank':[{'uid':7,'name':'Ada','score':40},{'uid':8}]}");
    // Reading the sent requests also empties the record, so the check after this second call sees
    // only what the call itself sent.
    cup->getRankData();
    EXPECT_TRUE(server.sent().empty()) << "within MATCH_RANK_CD";
    EXPECT_EQ(cup->getRankInfoVec()->count(), 2u);
}
