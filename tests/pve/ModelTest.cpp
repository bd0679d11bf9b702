/*
 * Hands server replies straight to the campaign, hero-trial and settlement models and checks the
 * state they keep, with no screen involved. Before each test the fixture swaps in tiny tables and
 * feeds a player, so the numbers expected below follow from its rows. Replies come in two ways:
 * feedReply gives one to the models at once, with the arguments of the request it answers, while
 * the fake server answers requests that the models send themselves, and those need passTime to go
 * through. The models are shared through models(), so steps within a test build on each other and
 * their order matters.
 */
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/match/MatchRecords.h"
#include "model/pve/PveModel.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/settlement/SettlementModel.h"
#include "model/user/UserModel.h"
#include "tests/support/Network.h"

using test::feedReply;
using testing::ElementsAre;

namespace {

// Starts each test with two chapters, three stages, two hero stages and a player with 50 power and
// 100 coins.
class PveModels : public testing::Test {
protected:
    void SetUp() override {
        // The tables go in before this method first asks for a model. Chapter 1 takes two rows:
        // the second leaves the name empty and only adds a box for VIP 3 beside the box for VIP 1.
        test::provideTable(
            "data/chapter",
            "id\tname\tprestige\t-\tvip\ttype\tcount\titem\tstory\n"
            "1\tOne\t101\t\t1\t1\t1\t2001\t1\n1\t\t\t\t3\t1\t1\t2002\t\n2\tTwo\t50\t\t1\t1\t1\t2001\t0\n");
        // Stage 101 needs two steps at 2 power each, and 102 a single step at 9. The drop 70001 of
        // stage 201 does not fit in 16 bits.
        test::provideTable("data/map",
                           "id\tchapter\tname\truns\tlevel\tdesc\tpower\tsteps\ttype\tdrop\twarrior\tstyle\n"
                           "101\t1\t\t999\t1\t\t2\t2\t0\t0\t0\t0\n102\t1\t\t5\t1\t\t9\t1\t0\t0\t0\t2\n"
                           "201\t2\t\t5\t1\t\t9\t1\t1\t70001\t0\t0\n");
        test::provideTable("data/hero_map",
                           "id\tchapter\tname\truns\t-\tpower\ttype\tdrop\tdraws\tachievement\tdesc\n"
                           "11\t1\t\t1\t\t5\t1\t2001\t2\t7\t\n12\t1\t\t1\t\t5\t1\t70002\t2\t8\t\n");
        // Clearing stage 102, the last of chapter 1, is what opens this hero chapter.
        test::provideTable("data/hero_chapter", "id\tunlock\ta\tb\tc\td\te\tf\n1\t102\t1\t2001\t1\t1\t2002\t3\n");
        models()->getConfigModel()->setConfigByKey("PVE_DEFAULT_MAP_ID", "101");
        feedReply("User_get", "{'user':{'lv':10,'pow':50,'coin':100}}");
        pve = models()->getPveModel();
        heroes = models()->getPveHeroModel();
        heroes->setNowCid(1);
        heroes->setLastShowChapterID(1);
    }

    // The reply names no stage, so the model has to take it from the request's mid.
    void run(unsigned mapId, const std::string& result) {
        feedReply("Explore_exec", "{'pve':{" + result + "}}", fmt::format("{{'mid':{}}}", mapId), false);
    }

    test::FakeServer server;
    PveModel* pve = nullptr;
    PveHeroModel* heroes = nullptr;
};

}  // namespace

TEST_F(PveModels, WinsOpenTheNextStageAndChapter) {
    pve->getChapters();
    EXPECT_EQ(pve->getLastShowMapID(), 101);
    // One of the stage's two steps is done, so 102 stays shut, while the 5 coins already arrive:
    // 100 + 5 = 105.
    run(101, "'times':1,'coin':5");
    EXPECT_FALSE(pve->getMapInfo(102)->opened);
    EXPECT_EQ(player()->getCoins(), 105u);

    int updates = 0;
    pve->getMapInfo(101)->addObserver(
        pve, [&] { ++updates; }, "pve map updated");
    // The second step brings a won battle, which finishes 101. Two runs at 2 power leave 50 - 4 =
    // 46.
    run(101, "'times':2,'battle':true,'grade':2");
    EXPECT_EQ(pve->getLastShowMapID(), 102);
    EXPECT_EQ(player()->getPower(), 46) << "each run costs its own stage's power";
    // The update is not sent along with the reply. It comes only once time has passed, and then a
    // single time.
    EXPECT_EQ(updates, 0);
    test::passTime(4);
    EXPECT_EQ(updates, 1);

    // Grade 0 is a lost battle: the chapter stays uncleared until the same stage is run again and
    // won.
    run(102, "'times':0,'battle':true,'grade':0");
    EXPECT_FALSE(pve->isChapterCleared(1));
    run(102, "'times':1,'battle':true,'grade':3");
    EXPECT_TRUE(pve->isChapterCleared(1) && pve->getShowChapter());
    EXPECT_EQ(pve->getLastShowChapterID(), 2);
    EXPECT_EQ(player()->getMid(), 102u);
    EXPECT_TRUE(heroes->isFriestOpenHeroPve());
}

// Award ids are 32-bit numbers in the tables; the grade travels as a 16-bit one.
TEST_F(PveModels, AwardIdsAreReadWholeAndTheGradeAsSixteenBits) {
    // 70001 is 65536 + 4465, so a 16-bit read would give 4465.
    EXPECT_EQ(pve->getMapInfo(201)->dropId, 70001u);
    EXPECT_EQ(heroes->findHeroMapByMapId(1, 12)->dropId, 70002u);
    pve->getChapters();
    // 65538 is 65536 + 2, and the score keeps the low 16 bits, which are 2.
    run(101, "'times':1,'battle':true,'grade':65538");
    EXPECT_EQ(pve->getMapInfo(101)->score, 2u);
}

// A game without hero chapters never opens their tab.
TEST_F(PveModels, WithoutHeroChaptersTheirTabStaysShut) {
    test::provideTable("data/hero_chapter", "id\tunlock\ta\tb\tc\td\te\tf\n");
    // The fixture's hero model was made while the table still had a chapter, so a new one is made
    // after the table is emptied.
    RefPtr<PveHeroModel> none = engine::make<PveHeroModel>();
    EXPECT_FALSE(none->isOpenHeroPve());
    EXPECT_FALSE(none->isFriestOpenHeroPve());
}

TEST_F(PveModels, StagesAreFetchedOnceADay) {
    // Stage 101 comes back with its two steps done and a score, which opens 102 as well and makes
    // the count 2. The unknown 999 in the same reply is skipped without spoiling it.
    server.reply("Explore_get", "{'explores':[{'mid':101,'times':2,'score':3},{'mid':999}]}");
    server.reply("Hero_chapter", "{'heroes':[{'mapId':11,'todayTimes':1,'score':1}]}");
    auto visit = [&] {
        pve->getMaps(1);
        heroes->getHeroChapter(1);
        test::passTime(0.1);
        // Gives only what was sent since the last call, so an empty list from the second visit
        // means that nothing was asked again.
        return server.sent();
    };
    EXPECT_THAT(visit(), ElementsAre("Explore_get {'cid':1}", "Hero_chapter {'cid':1}"));
    EXPECT_EQ(pve->getUnlockMapsCountByChapterId(1), 2u);
    EXPECT_EQ(heroes->findHeroChapterInfoByCid(1)->openNum, 2u);
    EXPECT_THAT(visit(), ElementsAre());
    // The reset clears the day's runs and also the mark that the stages were fetched, so the next
    // visit sends both requests again.
    models()->resetData();
    EXPECT_EQ(heroes->findHeroMapByMapId(11)->todayTimes, 0u);
    EXPECT_EQ(visit().size(), 2u);
}

// A chapter or stages that the tables lack are logged and passed over.
TEST_F(PveModels, RecordsThatTheTablesLackAreLoggedAndSkipped) {
    pve->getMaps(99);
    test::passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre());
    // A reply without a single known stage does not count as a fetch, and the chapter stays
    // unsynced.
    feedReply("Explore_get", "{'explores':[{'mid':999}]}", "{'cid':1}");
    EXPECT_FALSE(pve->getChapterInfo(1)->isSynced());
    // The prestige reply carries no chapter id; the model adds it to the chapter set here.
    pve->setAddChapterID(99);
    feedReply("Explore_usePrestigeItem", "{'chapter':{'pres':5}}");
    const std::string warnings = test::loggedWarnings();
    for (const char* words :
         {"no chapter 99", "no known stage among those of chapter 1", "prestige came for the unknown chapter 99"})
        EXPECT_THAT(warnings, testing::HasSubstr(words));
}

TEST_F(PveModels, PrestigeBoxes) {
    pve::ChapterInfo* chapter = pve->getChapterInfo(1);
    // One point short of the maximum the VIP 1 box is shut, and at the maximum it opens. Full
    // prestige alone does not open the VIP 3 box for this player.
    chapter->pres = chapter->getMaxPrestige() - 1;
    EXPECT_FALSE(chapter->isPresAwardCanGet(1));
    ++chapter->pres;
    EXPECT_TRUE(chapter->isPresAwardCanGet(1));
    EXPECT_FALSE(chapter->isPresAwardCanGet(3));
    // The reply is empty, so the box taken is known from the request's vip. The next one to show
    // is then the VIP 3 box.
    feedReply("Explore_cAward", "{}", "{'cid':1,'vip':1}");
    EXPECT_EQ(chapter->getAwardToShow()->vipLv, 3u);
    EXPECT_FALSE(chapter->canGetMovieReward());
    feedReply("Explore_getC", "{'chapter':{'cid':1,'af':5}}");
    EXPECT_TRUE(chapter->canGetMovieReward());
}

TEST_F(PveModels, AHeroStageWithItsDraws) {
    feedReply("Hero_chapter", "{'heroes':[]}");
    // Starts at a value that neither reply produces, so an event that never came would show up as
    // -1.
    int skipType = -1;
    auto onStart = [&](engine::Object*, engine::Object* type) {
        skipType = static_cast<engine::Integer*>(type)->getValue();
    };
    globalEvents()->addObserver(heroes, onStart, "start battle");
    std::string win = "{'heroSettle':{'win':true,'aComp':true},'hero':{'mapId':11,'score':1,'cards':[{},{},{}]}}";
    // The same win is fed twice: the first sends 9 with the event, the repeat sends 0.
    feedReply("Hero_battle", win);
    EXPECT_EQ(skipType, 9);
    feedReply("Hero_battle", win);
    EXPECT_EQ(skipType, 0);
    pveHero::PveHeroChapterInfo* chapter = heroes->findHeroChapterInfoByCid(1);
    EXPECT_EQ(chapter->openNum, 2u);
    EXPECT_THAT(chapter->achieves, ElementsAre(7u));

    // DrawComplete is not told the stage, so the current one must be set first.
    heroes->setNowMapID(11);
    auto draw = JsonDocument::parse(R"({"drop":{"coin":1}})");
    heroes->DrawComplete(draw, 70000);
    EXPECT_EQ(heroes->findHeroMapByMapId(11)->rewardNum, 1u);
    // Stage 11 allows two draws and this is the second. The drop id of the first draw stays, and
    // the cards are gone.
    heroes->DrawComplete(draw, 70001);
    EXPECT_EQ(heroes->getDropId(), 70000u);
    EXPECT_TRUE(heroes->findHeroMapByMapId(11)->cards.empty());
}

TEST_F(PveModels, ASettlementTakesOneWonderOrSeveral) {
    // The plain auto return type copies the list out of the settlement, so a later call cannot
    // change one already returned.
    auto wondersOf = [](const char* json) {
        return models()->getSettlementModel()->setSettlementInfoPve({}, 1, JsonDocument::parse(json), 101)->wonders;
    };
    EXPECT_TRUE(wondersOf("null").empty());
    EXPECT_EQ(wondersOf(R"({"type":3,"product":{"id":12}})").front()->id, 12);
    EXPECT_EQ(wondersOf(R"([{"type":5},{"type":7,"raniId":99999}])").size(), 2u);
}

TEST_F(PveModels, ACupSettlementShowsTheWinner) {
    SettlementModel* settlements = models()->getSettlementModel();
    feedReply("User_get", "{'user':{'name':'Ann','lv':12}}");
    feedReply("User_privileges",
              "{'formations':[{'id':11,'wid':301,'pid':1,'pstatus':2}],"
              "'warriors':[{'wid':301,'dressId':501}]}");
    RefPtr<match::OppDesp> opponent = match::parseOppDesp(JsonDocument::parse(R"({"lid":7,"lv":30,"name":"Vex"})"));
    RefPtr<match::MatchInfo> own = match::MatchInfo::create();
    // With win left unset the player counts as beaten, so the opponent is shown: his lid 7 serves
    // as the avatar, and finalNum 8 gives rank 4.
    own->finalNum = 8;
    own->oppDesp = opponent;

    settlements->setSettlementInfoMatch(own.get());
    settlement::SettlementInfoMatch* shown = settlements->getSettlementInfoMatch();
    ASSERT_TRUE(shown);
    EXPECT_EQ(std::tuple(shown->getUserName(), shown->getUserLevel(), shown->getRank(), shown->getAvatarID()),
              std::tuple(std::string("Vex"), 30u, 4u, 7u));
    own->win = true;
    settlements->setSettlementInfoMatch(own.get());
    shown = settlements->getSettlementInfoMatch();
    // After a win the player's own side is shown. Warrior 301 comes from the formation, and the
    // avatar is that warrior's dressId, 501.
    EXPECT_EQ(std::tuple(shown->getUserName(), shown->getUserLevel(), shown->getWarriorID(), shown->getAvatarID()),
              std::tuple(std::string("Ann"), 12u, 301u, 501u));

    // An undecided pairing keeps the last record; a decided one shows its winner.
    RefPtr<match::VSInfo> pairing = match::VSInfo::create();
    pairing->finalNum = 1;
    settlements->setSettlementInfoMatch(pairing.get());
    // Compares pointers: the old record itself must still be there, not an equal copy.
    EXPECT_EQ(settlements->getSettlementInfoMatch(), shown);
    pairing->player2->oppDesp = opponent;
    pairing->winUser = 2;
    settlements->setSettlementInfoMatch(pairing.get());
    EXPECT_EQ(settlements->getSettlementInfoMatch()->getUserName(), "Vex");
    EXPECT_EQ(settlements->getSettlementInfoMatch()->getRank(), 0u);
}

TEST_F(PveModels, AStageIsReachableUpToTheOneAfterTheCurrentUntilItsChapterIsFetched) {
    auto reachable = [&](unsigned mid, unsigned target) {
        // Each call moves the player to another current stage before asking, so the checks do not
        // depend on the one before.
        feedReply("User_get", fmt::format("{{'user':{{'mid':{}}}}}", mid));
        return pve->isMapReachable(target);
    };
    EXPECT_TRUE(reachable(101, 102));
    EXPECT_FALSE(reachable(101, 201));
    EXPECT_TRUE(reachable(102, 201)) << "the next stage of a chapter's last is the next chapter's first";
    EXPECT_TRUE(reachable(201, 201));
    EXPECT_FALSE(reachable(999, 101)) << "an unknown current stage reaches nothing";
    EXPECT_FALSE(reachable(101, 999));

    server.reply("Explore_get", "{'explores':[{'mid':101,'times':1}]}");
    pve->getMaps(1);
    test::passTime(0.1);
    EXPECT_TRUE(reachable(102, 101));
    // The fetched reply has 101 at one of its two steps, so 102 is shut even though it is the
    // player's current stage.
    EXPECT_FALSE(reachable(102, 102)) << "once fetched, the server's word holds";
}
