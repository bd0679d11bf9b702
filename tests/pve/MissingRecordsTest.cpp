#include <gmock/gmock.h>

#include "model/DataManager.h"
#include "model/settlement/SettlementModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/Pve.h"
#include "scenes/game/settlement/SettlementView.h"
#include "tests/support/Models.h"
#include "tests/support/Support.h"
#include "tools/drive/Scenario.h"
#include "tools/drive/Session.h"

// Campaign and hero-trial screens over tables that lack a record: each logs what is missing and shows the rest.
namespace {

using testing::HasSubstr;

class NoBattle : public engine::Object, public SettlementDelegate {
public:
    void quitBattle() override {}
    void replayBattle() override {}
};

// A hero trial's result names a stage that the tables lack: it shows without a name, and leaves.
TEST(MissingPveRecords, AHeroResultForAnUnknownStageShowsNoName) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play("login()");
    RefPtr<NoBattle> battle = engine::construct<NoBattle>();
    auto* info = models()->getSettlementModel()->setSettlementInfoHeroPve(
        test::json("{'win':true,'aComp':true}"), 7, {}, test::json("{'mapId':99999,'score':3,'cards':[]}"));
    SettlementView* view = SettlementView::create(battle, info);
    ASSERT_TRUE(view);
    game()->addChild(view, 1000);
    scenario.play("equal(text('m_pMapName'), '') tap('Continue')");
    EXPECT_THAT(test::loggedWarnings(), HasSubstr("unknown hero stage 99999"));
}

// The first chapter has no scene row: its stage shows without weather.
TEST(MissingPveRecords, AStageOfAChapterWithoutASceneShowsNoWeather) {
    drive::Session session;
    test::provideTable("data/scene_info", "id\teffectId\tweeklyWeatherId\tuseGuildWeather\n2\t5\t0\t0\n");
    drive::Scenario scenario{session};
    scenario.play("login() navigate(NAV.Pve)");
    auto* campaign = dynamic_cast<Pve*>(game()->getFocusLayer());
    ASSERT_TRUE(campaign);
    campaign->showMapInfoView(101);
    scenario.play("waitFor('MapInfoView') equal(text('m_mapName'), '1. The Cold Hearth')");
    EXPECT_THAT(test::loggedWarnings(), HasSubstr("chapter 1 has no scene"));
}

// A run's reply brings a battle for a stage that the tables lack: it is logged, and the run goes no further.
TEST(MissingPveRecords, ARunsBattleForAnUnknownStageIsPassedOver) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play(R"(login() navigate(NAV.Pve)
        server.next("Explore_exec", {body = "\0\0" .. '{"code":"0000","ts":1772452900,"data":{"pve":{"battle":true}}}'}))");
    auto* campaign = dynamic_cast<Pve*>(game()->getFocusLayer());
    ASSERT_TRUE(campaign);
    campaign->startExploreRequest(99999);
    scenario.play("wait(1) assert(not shows('ExploreBattleEffect'))");
    EXPECT_THAT(test::loggedWarnings(), HasSubstr("a battle came for an unknown stage"));
}

// The first chapter counts three movies and has two: the list shows those two and the reward.
TEST(MissingPveRecords, AChapterShortOfItsMoviesListsThoseItHas) {
    drive::Session session;
    test::provideTable("data/map_ani",
                       "chapter\tcount\tposition\ttitle\tinfo\turl\n"
                       "1\t3\t1\tThe Dark Beacon\tTold.\thttp://127.0.0.1:8642/movies/1-1.html\n"
                       "1\t3\t2\tWick's Lantern\tTold.\thttp://127.0.0.1:8642/movies/1-2.html\n");
    drive::Scenario scenario{session};
    scenario.play("login() navigate(NAV.Pve)");
    auto* campaign = dynamic_cast<Pve*>(game()->getFocusLayer());
    ASSERT_TRUE(campaign);
    campaign->showMovieListPanel(1);
    scenario.play(
        "waitFor('WatchMoviePopup') drag(320, 200, 320, 900) drag(320, 200, 320, 900) wait(1) "
        "assert(shows('WatchMovieOkCell'))");
    EXPECT_THAT(test::loggedWarnings(), HasSubstr("chapter 1 has no movie 3"));
}

// Hero trials for the second and third chapters only, and rewards for the third only: the first chapter's row shows
// no pips, and the second chapter's stages name no reward.
TEST(MissingPveRecords, HeroChaptersWithoutTrialsOrRewardsShowWhatTheyHave) {
    drive::Session session;
    test::provideTable("data/hero_map",
                       "id\tchapter\tname\tdayTimes\tlevel\tpower\tdropType\tdropId\tdrawMax\tachieveId\tdescription\n"
                       "1201\t2\tGranary Raiders\t1\t14\t8\t1\t5005\t2\t21\tThe raiders.\n"
                       "1202\t2\tCliffside Volley\t1\t16\t8\t1\t5005\t2\t22\tThe archers.\n"
                       "1301\t3\tBarrow Watch\t1\t22\t10\t1\t5007\t2\t31\tThe guards.\n");
    test::provideTable("data/hero_chapter", "id\tunlockMapId\ttype1\tid1\tcount1\n3\t106\t7\t0\t40\n");
    drive::Scenario scenario{session};
    scenario.play(R"(login() navigate(NAV.Pve) back() tap("changePveTypeCallBack")
        equal(count("onTouchArrow"), 2)
        equal(text{"m_ChapterName", index = 2}, "Hearthwood")
        tap{"onTouchArrow", near = "Rustleaf Pass"}
        waitFor("pveHeroCondition")
        equal(text("m_pRewardTxt"), ""))");
    const std::string warnings = test::loggedWarnings();
    EXPECT_THAT(warnings, HasSubstr("chapter 1 has no hero trials"));
    EXPECT_THAT(warnings, HasSubstr("hero chapter 2 has no reward 1"));
}

}  // namespace
