#include "engine/base/Boxed.h"
#include "model/DataManager.h"
#include "model/drop/DropEvents.h"
#include "model/drop/DropModel.h"
#include "model/warrior/WarriorTables.h"
#include "scenes/game/Game.h"
#include "scenes/game/lottery/LotteryEffect.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"
#include "utils/Notification.h"

namespace {

class LotteryScreen : public testing::Test {
protected:
    void start() {
        play("server.control('player', { account = 'Warden' }) login()");
        play("tap('m_pNodeRight0') waitFor('m_pCard1')");
    }
    void play(const std::string& code) { scenario.play(code); }

    drive::Session session;
    drive::Scenario scenario{session};
};

// Hears the game scene told to let a draw's awards go.
struct RemovedDrops : engine::Object {
    RemovedDrops() { globalEvents()->addObserver(this, &RemovedDrops::heard, kRemoveDrops); }
    ~RemovedDrops() override { globalEvents()->removeObserver(this, kRemoveDrops); }
    void heard(engine::Object*, engine::Object* uuid) {
        if (auto* number = dynamic_cast<engine::Integer*>(uuid)) uuids.push_back(unsigned(number->getValue()));
    }
    std::vector<unsigned> uuids;
};

// However a draw's card is closed, mid-reveal or not, by its buttons or the back key, the awards it showed are let go
// of once.
TEST_F(LotteryScreen, EveryCloseOfTheCardLetsItsAwardsGoOnce) {
    start();
    RefPtr<RemovedDrops> removed = engine::construct<RemovedDrops>();
    const char* closes[] = {"back()", "tap(320, 700) tap('m_pCloseButton')",
                            "tap(320, 700) tap('Share') waitFor('ShareAward') back()"};
    const char* types[] = {"1", "2", "3"};
    for (unsigned i = 0; i < std::size(closes); ++i) {
        SCOPED_TRACE(closes[i]);
        play(std::string("tap{'menuCallBack', within = 'm_pCard") + types[i] + "'} waitFor('LotteryEffect')");
        play(closes[i]);
        play("waitUntil(function() return not shows('LotteryEffect') end) wait(0.5)");
        ASSERT_EQ(removed->uuids.size(), i + 1);
        EXPECT_FALSE(models()->getDropModel()->hasDropArray(removed->uuids.back()));
        play("equal(screen(), 'Lottery')");
    }
}

// A type that the table lacks shows no price and sends no draw.
TEST_F(LotteryScreen, ATypeThatTheTableLacksIsNotDrawn) {
    test::provideTable("data/lottery",
                       "type\tprice\tcoolDown\tfreeDraws\n"
                       "1\t10\t600\t5\n"
                       "2\t100\t86400\t1\n"
                       "3\t280\t259200\t1\n");
    start();
    play("assert(not shows{'m_pFee', within = 'm_pCard4'} and not shows{'m_pFree', within = 'm_pCard4'})");
    play("assert(not shows{'m_pCDNode', within = 'm_pCard4'} and shows{'m_pFree', within = 'm_pCard3'})");
    play("tap{'menuCallBack', within = 'm_pCard4'} wait(0.5)");
    play("equal(lastRequest('Card_draw'), nil) assert(not shows('DMessageBox'))");
}

// The card decorates grades 1 to 4, the best with the first node; any other grade shows none of them.
TEST_F(LotteryScreen, OnlyGradesOneToFourAreDecorated) {
    start();
    const std::pair<const char*, const char*> cases[] = {
        {"4", "m_pNodeGrade1"}, {"1", "m_pNodeGrade4"}, {"0", nullptr}, {"5", nullptr}, {"4294967295", nullptr}};
    for (const auto& [grade, shown] : cases) {
        SCOPED_TRACE(grade);
        RefPtr<warrior::WarriorBaseInfo> config = engine::construct<warrior::WarriorBaseInfo>(
            TableRow({"101", "Tam", "", grade, "1", "600", "0", "96", "0", "29", "0", "522"}));
        auto* effect = engine::make<LotteryEffect>(config.get());
        ASSERT_NE(effect, nullptr);
        game()->openPopup(effect);
        play("waitFor('LotteryEffect') tap(320, 700) waitFor('m_pCloseButton')");
        for (int node = 1; node <= 4; ++node) {
            const std::string name = "m_pNodeGrade" + std::to_string(node);
            const bool expected = shown && name == shown;
            play("equal(shows('" + name + "'), " + (expected ? "true" : "false") + ")");
        }
        play(
            "equal(text('m_pName'), 'Tam') tap('m_pCloseButton') waitUntil(function() return not "
            "shows('LotteryEffect') end)");
    }
}

// A soul table of fewer rows than draw types shows 0 for the types beyond it.
TEST_F(LotteryScreen, ASoulTableOfFewerRowsShowsNoPointsBeyondIt) {
    test::provideTable("data/soul_point", "type\tpoints\n1\t3\n2\t7\n");
    start();
    play("equal(text('m_pBMFSoul0'), '3') equal(text('m_pBMFSoul1'), '7')");
    play("equal(text('m_pBMFSoul2'), '0') equal(text('m_pBMFSoul3'), '0')");
}

}  // namespace
