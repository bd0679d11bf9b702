/*
 * Plays the screens that follow a hero battle: the settlement with its wonders, then either the
 * awards or the draw of cards. A test builds a settlement result or a stage's cards, shows the
 * view, and drives it with a script that taps and reads nodes by name. What the screens tell the
 * outside lands in one list of calls, so the tests can check the order of leaving the battle and
 * showing the drops.
 */
#include <gmock/gmock.h>

#include "model/DataManager.h"
#include "model/drop/Drop.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/settlement/SettlementModel.h"
#include "model/user/UserModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/PveHeroReward.h"
#include "scenes/game/settlement/SettlementViewHeroPve.h"
#include "tests/game/GameTest.h"
#include "tests/support/Models.h"

using settlement::SettlementInfoHeroPve;

namespace {

constexpr int kOnTop = 1000;
constexpr unsigned kStage = 1101;  // two free draws

// Takes the place of the battle as the view's delegate and writes down what it is told. The
// fixture adds the "show drops" event to the same list.
class Battle : public engine::Object, public SettlementDelegate {
public:
    void quitBattle() override { calls.push_back("quit"); }
    void replayBattle() override { calls.push_back("replay"); }

    std::vector<std::string> calls;
};

class HeroScreens : public test::GameTest {
protected:
    HeroScreens() {
        // The observer is registered under the battle object, the handle by which the destructor
        // removes it again. The callback holds a pointer to the fixture, so it must not outlive
        // it.
        globalEvents()->addObserver(
            {battle, [this](engine::Object*, engine::Object*) { battle->calls.push_back("show drops"); }},
            "show drops");
        heroes->setNowCid(1);
        heroes->setLastShowChapterID(1);
    }
    ~HeroScreens() override { globalEvents()->removeAllObservers(battle); }

    // Builds a result for stage 1101. The 7 is the drop's id, which a later test finds again in
    // the hero model.
    SettlementInfoHeroPve* result(const std::string& settle, const std::string& cards = "[]") {
        return models()->getSettlementModel()->setSettlementInfoHeroPve(
            test::json(settle), 7, {}, test::json("{'mapId':1101,'score':3,'cards':" + cards + "}"));
    }
    void show(settlement::SettlementInfo* info) {
        // The view may come out null, and then nothing is added.
        if (SettlementView* view = SettlementView::create(battle, info)) game()->addChild(view, kOnTop);
    }

    PveHeroModel* heroes = models()->getPveHeroModel();
    RefPtr<Battle> battle = engine::construct<Battle>();
};

TEST_F(HeroScreens, ALossMissesTheConditionAndLeavesWithTheAwards) {
    heroes->setisBattleReward(1);  // as the battle's reply leaves it
    // The condition is reported as met, yet a loss must show it as missed.
    show(result("{'win':false,'aComp':true,'coin':50}"));
    play(R"(assert(shows("m_pLose") and shows("m_pUnReach") and not shows("m_pReach"))
            assert(not shows{"m_pNormal", within = "m_pHeroCondition"}, "the pip stays dark")
            equal(text("m_pMapName"), "Ashen Ambush") equal(text("m_pGold"), "50")
            tap("Continue"))");
    // After a loss the awards are announced before the battle is left; in the tests of wins below,
    // leaving comes first.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"show drops", "quit"}));
    EXPECT_EQ(heroes->getisBattleReward(), 0u) << "no draw follows, so the stage view may offer earlier cards";
}

// A product and a hero that the tables lack: their wonders play without a picture, and the awards still come.
TEST_F(HeroScreens, WondersOfUnknownProductsAndHeroesPlayWithoutAPicture) {
    SettlementInfoHeroPve* info = result("{'win':true}");
    for (int type : {3, 7}) {
        auto* wonder = engine::construct<settlement::WonderInfo>();
        wonder->type = type;
        wonder->id = 99999;
        info->wonders.add(wonder);
    }
    show(info);
    // The wait gives both wonders time to run out, since the awards come after them.
    play(R"(tap("Continue") wait(10))");
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"quit", "show drops"}));
    EXPECT_THAT(test::loggedWarnings(), testing::HasSubstr("no product 99999 for a wonder"));
}

TEST_F(HeroScreens, DealtCardsOpenTheDrawInsteadOfTheAwards) {
    // Three cards are dealt and the stage has two free draws, so the counter starts at 2. The
    // awards must stay away: quitting is the only call.
    show(result("{'win':true,'aComp':true}", "[{'t':6,'n':100},{'t':1,'id':5001,'n':1},{'t':7,'n':5}]"));
    play(R"(assert(shows("m_pReach")) tap("Continue") waitFor("PveHeroReward")
            equal(text("m_pCount"), "2") assert(not shows("m_pBtnCancel"), "no way out before the free picks"))");
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(heroes->getDropId(), 7u);
}

// The last event has no picture, so the one before it brings the awards.
TEST_F(HeroScreens, WondersPlayBeforeTheAwards) {
    SettlementInfoHeroPve* info = result("{'win':true}");
    for (int type : {7, 7, 7, 99}) {
        auto* wonder = engine::construct<settlement::WonderInfo>();
        wonder->type = type;
        wonder->id = 104;
        info->wonders.add(wonder);
    }
    show(info);
    // The missing picture of type 99 is reported as an error, which would fail the script if it
    // were not allowed here.
    play(R"(allowError("wonder99") tap("Continue"))");
    // Checked before the wait: the battle is left at once, but the awards hold back until the
    // wonders have played.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"quit"}));
    play("wait(10)");
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"quit", "show drops"}));
}

// A set of which one card was drawn before: one free pick is left, and a draw that lands during the shuffle only
// counts.
TEST_F(HeroScreens, TheDrawCountsEarlierPicksAndWaitsForItsShuffle) {
    pveHero::PveHeroMap* stage = heroes->findHeroMapByMapId(kStage);
    // An s of 1 marks a card as drawn, so of the two free picks one is left.
    stage->parseHeroCard(test::json("[{'t':6,'n':100,'s':1},{'t':1,'id':5001,'n':1},{'t':7,'n':5}]"));
    ASSERT_EQ(stage->findRewardNum(), 1u);
    PveHeroReward* draw = PveHeroReward::create();
    // One more than the free picks, for the single pick that costs gems: 3 in all, of which 2 are
    // free.
    draw->setMaxTime(stage->drawMax + 1);
    draw->setFreeMaxTime(stage->drawMax);
    draw->setData(stage->cards, 0, kStage);
    game()->openPopup(draw);
    play(R"(equal(text("m_pCount"), "1"))");
    // The draw ends while the cards are still being shuffled. It uses up the last free pick, so
    // once the shuffle is over the next one has a price.
    heroes->postNotification("Draw_Complete", drop::Drop::createCoin(100));
    play(R"(assert(not shows("m_pRewardOpen"), "nothing opens during the shuffle")
            wait(2) assert(shows("m_pBtnCancel") and shows("m_pYuanbao"), "the next pick costs gems"))");

    // An id or a type without a picture yields null, which a caller has to expect; type 6 needs no
    // id.
    EXPECT_EQ(PveHeroReward::getIcon(2, 4001), nullptr);
    EXPECT_EQ(PveHeroReward::getIcon(20, 1), nullptr);
    EXPECT_NE(PveHeroReward::getIcon(6, 0), nullptr);
}

// With the free picks spent before, the next one costs gems that the player lacks: a tip, and nothing is sent.
TEST_F(HeroScreens, APaidPickWithoutGemsOnlySaysSo) {
    pveHero::PveHeroMap* stage = heroes->findHeroMapByMapId(kStage);
    // Two cards are marked as drawn, as many as there are free picks.
    stage->parseHeroCard(test::json("[{'t':6,'n':100,'s':1},{'t':1,'id':5001,'n':1,'s':1},{'t':7,'n':5}]"));
    // The count is unsigned, so it is cast before the minus sign; negating it first would wrap
    // round.
    player()->changePoints(-int(player()->getPoints()));
    PveHeroReward* draw = PveHeroReward::create();
    draw->setMaxTime(stage->drawMax + 1);
    draw->setFreeMaxTime(stage->drawMax);
    draw->setData(stage->cards, 0, kStage);
    game()->openPopup(draw);
    // The tap has to wait for the end of the shuffle, as no card can be picked before.
    play(R"(wait(2) assert(shows("m_pBtnCancel") and not shows("m_pFree"))
            tap("m_pReward0") waitFor{containing = "not have enough gems"}
            assert(lastRequest("Hero_draw") == nil, "no draw is asked for"))");
}

}  // namespace
