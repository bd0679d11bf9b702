#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/base/FileUtils.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/pve/PveModel.h"
#include "model/settlement/SettlementModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/ExploreEffects.h"
#include "scenes/game/pve/MapInfoView.h"
#include "scenes/game/pve/Pve.h"
#include "scenes/game/pve/RewardItemBox.h"
#include "scenes/game/pve/StageAward.h"
#include "scenes/game/pve/WatchMoviePopup.h"
#include "scenes/game/settlement/SettlementViewMatch.h"
#include "scenes/game/settlement/SettlementViewPve.h"
#include "tests/game/GameTest.h"
#include "tests/support/Models.h"

using settlement::SettlementInfoPve;

namespace {

// The z-order for views under test, high so that they lie over the game's own layers.
constexpr int kOnTop = 1000;

// Stands in for the battle scene, and notes what the result screen asks of it.
class Battle : public engine::Object, public SettlementDelegate {
public:
    void quitBattle() override { calls.push_back("quit"); }
    void replayBattle() override { calls.push_back("replay"); }

    // In the order they came. The fixture's observer adds "show drops" here too, which places that
    // event relative to quitting.
    std::vector<std::string> calls;
};

class Screens : public test::GameTest {
protected:
    Screens() {
        // Registered under the battle, so that the destructor can remove it by that key. It must
        // go, because the callback holds this fixture's address.
        globalEvents()->addObserver(
            {battle, [this](engine::Object*, engine::Object*) { battle->calls.push_back("show drops"); }},
            "show drops");
    }
    ~Screens() override { globalEvents()->removeAllObservers(battle); }

    // A result of stage 101, which is why the screens name "The Cold Hearth".
    SettlementInfoPve* result(const std::string& pve) {
        return models()->getSettlementModel()->setSettlementInfoPve(test::json(pve), 7, {}, 101);
    }
    // Returns null and adds nothing when the factory makes no view, as it does for a null info.
    SettlementView* show(settlement::SettlementInfo* info) {
        SettlementView* view = SettlementView::create(battle, info);
        if (view) game()->addChild(view, kOnTop);
        return view;
    }

    RefPtr<Battle> battle = engine::construct<Battle>();
};

TEST_F(Screens, TheFactoryMakesAScreenOnlyForAKnownKind) {
    EXPECT_EQ(SettlementView::create(battle, nullptr), nullptr);
    // The view is chosen by the kind of info handed in: a stage's result gives one class, a cup's
    // the other.
    EXPECT_TRUE(dynamic_cast<SettlementViewPve*>(SettlementView::create(battle, result("{'grade':1,'battle':true}"))));
    EXPECT_TRUE(dynamic_cast<SettlementViewMatch*>(
        SettlementView::create(battle, engine::construct<settlement::SettlementInfoMatch>())));
}

// What the tables lack is logged and skipped: a stage, a movie, the stage of a result.
TEST_F(Screens, RecordsThatTheTablesLackAreSkipped) {
    play("navigate(NAV.Pve)");
    auto* campaign = dynamic_cast<Pve*>(game()->getFocusLayer());
    ASSERT_TRUE(campaign);
    campaign->showMapInfoView(99999);
    campaign->rushMap(99999);
    // The wait gives a view that opens late the time to appear; without it the check could pass
    // too early.
    play("wait(0.5) assert(not shows('MapInfoView'))");
    campaign->showMapView(99999);
    campaign->showTouchItem(99999);
    campaign->showMovieListPanel(99999);
    play("wait(0.5) assert(not shows('MapView') and not shows('PveReward') and not shows('WatchMoviePopup'))");
    const std::string warnings = test::loggedWarnings();
    EXPECT_THAT(warnings, testing::HasSubstr("the campaign has no chapter 99999"));
    EXPECT_THAT(warnings, testing::HasSubstr("chapter 99999 has no movies"));

    RefPtr<WatchMoviePopup> movies = WatchMoviePopup::create();
    ASSERT_TRUE(movies && movies->setData(models()->getPveModel()->getChapterInfo(1)));
    // There is no result to check: the popup only has to get past a movie number that the chapter
    // lacks.
    movies->showMovie(99);

    // The result still opens for an unknown stage, with an empty name, and can be left as usual.
    show(models()->getSettlementModel()->setSettlementInfoPve(test::json("{'grade':1,'battle':true}"), 7, {}, 99999));
    play("equal(text('m_pMapName'), '') tap('Continue')");
}

// Power that the mall does not sell: the purchase shows no price.
TEST_F(Screens, PowerWithoutItsProductShowsNoPrice) {
    // Points the shop's power product at an id that the mall lacks, before the purchase is opened.
    models()->getConfigModel()->setConfigByKey("PRODUCT_POW", "99999");
    play("navigate(NAV.Pve)");
    auto* campaign = dynamic_cast<Pve*>(game()->getFocusLayer());
    ASSERT_TRUE(campaign);
    campaign->showPowerNotEnough();
    play("waitFor('RecoverPower') equal(text('m_pCost'), '0')");
    EXPECT_THAT(test::loggedWarnings(), testing::HasSubstr("there is no power to buy"));
}

TEST_F(Screens, AWinShowsItsGradeAndLeavesAfterTheAwards) {
    show(result("{'grade':2,'battle':true,'coin':360,'exp':30}"));
    play(R"(assert(shows("m_pWin") and not shows("m_pLose") and not shows("m_pUpgrade"))
            equal(text("m_pGold"), "360") equal(text("m_pMapName"), "The Cold Hearth")
            tap("Replay") tap("Continue"))");
    // Replay leaves the screen open, so Continue can still be tapped after it. Leaving announces
    // the drops first and quits second.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"replay", "show drops", "quit"}));
}

TEST_F(Screens, ALossOffersItsHintsAndTheBackKeyLeavesLikeTheButton) {
    SettlementView* view = show(result("{'grade':0,'battle':true}"));
    play(R"(assert(shows("m_pLose") and not shows("m_pWarriors") and not shows("m_pStar1"))
            assert(text("m_pLabelNormal") ~= "" and text("m_pLabelGreat") ~= ""))");
    // Stands for the back key, and must give the same two calls as the button does.
    view->closeView();
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"show drops", "quit"}));

    // Emptied so that the second loss is judged alone. Tapping one of its hints leaves the screen
    // in the same way.
    battle->calls.clear();
    show(result("{'grade':0,'battle':true}"));
    play(R"(tap("m_pButtonNormal"))");
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"show drops", "quit"}));
}

TEST_F(Screens, ACupResultNamesTheRoundOnlyBelowTheFinal) {
    // The text is the power of two that makes the rank: 8 is 2 to the third, so "3". Rank 0 gives
    // no text.
    const std::pair<unsigned, const char*> rounds[] = {{0, ""}, {4, "2"}, {8, "3"}, {16, "4"}, {32, "5"}};
    for (const auto& [rank, text] : rounds) EXPECT_EQ(SettlementViewMatch::rankText(rank), text) << rank;

    auto* champion = engine::construct<settlement::SettlementInfoMatch>();
    champion->setRank(1);
    champion->setUserName("Ysolde");
    show(champion);
    play(R"(assert(shows("m_pNode2") and not shows("m_pNode0") and not shows("m_pLabelRank"))
            equal(text("m_pLabelName"), "Ysolde") tap("Continue"))");
    // Unlike a stage's result, a cup's result quits without announcing any drops.
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"quit"}));
}

// Tracks longer than the picture's longest are drawn with five steps, and one without steps is left alone; each can
// be walked.
TEST_F(Screens, TheTrackOfAStageKeepsItsWalkerOnAStep) {
    // This is the model's own record, changed in place for each case, and the view is set again to
    // read it.
    pve::MapInfo* stage = models()->getPveModel()->getMapInfo(101);
    MapInfoView* view = MapInfoView::create();
    game()->addChild(view, kOnTop);
    // Steps, runs and the step expected, counted from 0. Nine runs on seven steps are 9 - 7 = 2
    // into the second round. Six runs would lie past the five steps drawn, so the walker stands on
    // the last, 4. Five runs on three steps give 5 - 3 = 2. The case without steps expects the
    // place left by the case before it, so it must stay last.
    const std::tuple<unsigned, unsigned, const char*> cases[] = {
        {7, 9, "m_pMap3Step2"}, {7, 6, "m_pMap3Step4"}, {3, 5, "m_pMap1Step2"}, {0, 4, "m_pMap1Step2"}};
    for (const auto& [steps, times, step] : cases) {
        stage->steps = steps;
        stage->times = times;
        view->setMapInfo(stage);
        EXPECT_TRUE(ExploreEffect::create(stage)) << "the walk of a stage with " << steps << " steps";
        // The wait lets the view settle; the walker's centre must then lie within one unit of the
        // step's centre.
        play(fmt::format(R"(wait(0.5) local x, y = center("m_pPoint") local sx, sy = center("{}")
                            assert(math.abs(x - sx) < 1, "{} steps, {} runs"))",
                         step, steps, times));
    }
}

TEST_F(Screens, APrestigeBoxStopsListeningOffStage) {
    pve::ChapterInfo* chapter = models()->getPveModel()->getChapterInfo(1);
    // The RefPtr keeps the box alive after it leaves its parent, so it can still be asked about
    // and filled again.
    RefPtr<RewardItemBox> box = readLayout<RewardItemBox>("ui/ccb/pve/rewardItemBox");
    game()->addChild(box, kOnTop);
    box->setInfo(chapter, 3);
    EXPECT_TRUE(globalEvents()->observerExisted(box, "user viplevelup"));
    box->removeFromParent();
    EXPECT_FALSE(globalEvents()->observerExisted(box, "user viplevelup"));

    box->setInfo(chapter, 4);
    EXPECT_FALSE(box->isVisible()) << "the chapter has no box for VIP 4";
}

// A chapter whose story battle is missing goes on to its story, whose lines are heard once each. Effects are numbered
// in the order they play.
TEST_F(Screens, AMissingStoryBattleLeavesTheStoryToPlay) {
    // Any sound that can be played will do for the missing line, so a music file is lent to it.
    const std::string voice = engine::FileUtils::shared().getFileData("sounds/music/battle_01.mp3").value();
    test::provideFile("sounds/sfx/mapDialog/3-1.mp3", voice);
    play("navigate(NAV.Pve)");
    auto* campaign = dynamic_cast<Pve*>(game()->getFocusLayer());
    ASSERT_TRUE(campaign);
    pve::ChapterInfo* chapter = models()->getPveModel()->getChapterInfo(3);
    chapter->cPlotBattle = true;
    // Numbers effects before and after the replay. The probe takes n, the story's line n + 1, and
    // the second probe n + 2; a line heard twice would make it n + 3.
    const unsigned before = engine::Audio::shared()->playEffect("sounds/sfx/mapDialog/3-1.mp3");
    campaign->replayDialog(chapter);
    EXPECT_EQ(engine::Audio::shared()->playEffect("sounds/sfx/mapDialog/3-1.mp3"), before + 2);
    // Taps through the story until its button is gone, after which the chapter itself must be
    // showing.
    play(R"(assert(not shows("Battle")) waitFor("m_pNextDialogButton")
            while shows("m_pNextDialogButton") do tap("m_pNextDialogButton") end
            equal(text("m_ChapterName"), "The Drowned Barrows"))");
}

// Each place shows its own kinds of award; an item's grade frame is left out only in a prestige box.
TEST_F(Screens, EachPlaceShowsItsOwnKindsOfAward) {
    enum Shown { kHidden, kFramed, kUnframed };
    constexpr AwardPlace kRow = AwardPlace::kStageRow, kInfo = AwardPlace::kStageInfo, kBox = AwardPlace::kPrestigeBox;
    // The same award can differ by place: type 20 is hidden in a stage's row but framed in a
    // prestige box. An id that the tables lack is hidden even where its type is shown, as with
    // type 1 in a row.
    const std::tuple<AwardPlace, unsigned, unsigned, Shown> cases[] = {
        {kRow, 1, 5001, kFramed},  {kRow, 4, 201, kFramed},  {kRow, 27, 601, kFramed},  {kRow, 20, 711, kHidden},
        {kInfo, 1, 5001, kFramed}, {kInfo, 5, 201, kFramed}, {kInfo, 27, 601, kHidden}, {kBox, 1, 5001, kUnframed},
        {kBox, 3, 10101, kFramed}, {kBox, 5, 201, kFramed},  {kBox, 20, 711, kFramed},  {kBox, 4, 201, kHidden},
        {kBox, 6, 0, kHidden},     {kBox, 27, 601, kHidden}, {kRow, 1, 99999, kHidden}, {kInfo, 4, 99999, kHidden},
        {kBox, 3, 99999, kHidden},
    };
    for (const auto& [place, type, id, shown] : cases) {
        RefPtr<engine::Node> frame = engine::Node::create(), icon = engine::Node::create();
        // The frame starts in the opposite state to the one expected of a shown award, so the call
        // has to set it and cannot pass by leaving it alone.
        frame->setVisible(shown != kFramed);
        const bool result = showStageAward(place, type, id, frame, icon);
        EXPECT_EQ(result, shown != kHidden) << int(place) << " " << type;
        EXPECT_EQ(icon->getChildrenCount(), shown != kHidden ? 1u : 0u) << int(place) << " " << type;
        // For a hidden award only the result and the empty icon count; the state of the frame is
        // left open.
        if (result) {
            EXPECT_EQ(frame->isVisible(), shown == kFramed) << int(place) << " " << type;
        }
    }
}

}  // namespace
