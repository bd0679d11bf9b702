#include "model/DataManager.h"
#include "model/prize/PrizeModel.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"

namespace {

// A player with two open login prizes, the second of a kind that has no look.
class PrizeScreen : public testing::Test {
protected:
    PrizeScreen() {
        test::provideTable("data/prize",
                           "id\tcondition\tthreshold\ttype\titem\tcount\tdescription\n"
                           "1\t1\t1\t6\t0\t500\tFirst day\n"
                           "2\t1\t2\t99\t0\t1\tSecond day\n");
        play("server.control('player', { account = 'Warden', prizes = { tLoginTimes = 5, tLoginAward = 0 } })");
        play("login()");
    }
    void play(const std::string& code) { scenario.play(code); }

    drive::Session session;
    drive::Scenario scenario{session};
};

// The row that showed the coins shows the next prize afterwards, keeping no name or count of the coins.
TEST_F(PrizeScreen, ARowReusedForAnAwardWithoutALookKeepsNoEarlierTexts) {
    play("tap('getAwardCallBack') waitFor('drawCallBack')");
    play("equal(text{'m_pName', index = 1}, 'Coins') equal(text{'m_pAmount', index = 1}, '500')");
    models()->getPrizeModel()->onTLoginPrizeDrawn(1);
    play("wait(0.5) equal(count('m_pDesc'), 1) equal(text('m_pDesc'), 'Second day')");
    play("assert(not shows('Coins') and not shows('500'), 'the coins are gone from the reused row')");
    play("assert(shows('drawCallBack'), 'its claim stays')");
}

}  // namespace
