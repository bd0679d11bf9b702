/*
 * Feeds the gundam and star models with table rows and server data and checks the lists, stats,
 * limits and requests that come out. Data arrives in three ways: receive pushes it, feedReply
 * plays an answer together with the request it belongs to, and FakeServer answers requests that
 * the models send themselves. Those last answers need passTime before their effect can be read.
 * The models are shared objects reached through models(), and resetData makes them fetch their
 * data again.
 */
#include "model/Lists.h"
#include "model/gundam/GundamModel.h"
#include "model/stars/StarsModel.h"
#include "tests/support/Models.h"

using namespace gundam;
using namespace stars;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Of the sample gundams 601 and 602 are blue, 603 is purple and 605 red.
GundamModel* gundams() { return models()->getGundamModel(); }
StarsModel* starsModel() { return models()->getStarsModel(); }

TEST(Gundams, AreSortedAndOneOfThemFights) {
    // Gundam 5 of kind 9 and the null entry are both left out. Fighting gundam 2 leads, and gundam
    // 1 at level 20 comes before two at level 90, so level does not decide first.
    receive(R"('gundams':[{'id':1,'gundamId':605,'lv':20,'pos':3},{'id':2,'gundamId':605,'lv':30,'pos':4,'infor':true},
               {'id':3,'gundamId':601,'lv':90},{'id':4,'gundamId':602,'lv':90},{'id':5,'gundamId':9},null])");
    const ArrayOf<GundamInfo> list;
    gundams()->sortedGundams(list, false);
    EXPECT_THAT(idsOf(list), ElementsAre(2, 1, 4, 3));
    // Gundams 3 and 4 came without a position, which counts as 0, so leaving out 0 keeps 2 and 1.
    // The list's former contents are replaced, not added to.
    gundams()->getGundamsWithoutFid(0, list);
    EXPECT_THAT(idsOf(list), ElementsAre(2, 1));
    // Gundam 1 is the only one that has a position and is not fighting already.
    gundams()->updateCanInforGundams(list);
    EXPECT_THAT(idsOf(list), ElementsAre(1));
    // These records carry only the id and the flag; they update the gundams already held.
    receive("'gundams':[{'id':1,'infor':true},{'id':2,'infor':false}]");
    EXPECT_EQ(gundams()->getGundamInformation()->getId(), 1u);
    // The answer is empty, so the ids to remove come from the request. 77 is not held and does no
    // harm, and with gundam 1 gone nobody fights.
    feedReply("Gundam_decompose", "{}", "{'ids':[1,77]}");
    EXPECT_FALSE(gundams()->getGundamInformation());
}

TEST(Gundams, FilledCellsRaiseTheStatsUntilThePromotion) {
    provideRows("gundam_promote_need", {"2 1 1 1 8001 3 0 0.02", "2 1 2 26 0 1 0 0.01"});
    receive(
        "'gundams':[{'id':1,'gundamId':601},{'id':2,'gundamId':601,'pos':1},{'id':3,'gundamId':601}],'items':[{'itemId'"
        ":8001,'num':2}]");
    GundamInfo* gundam = gundams()->getGundamByGundamId(1);
    EXPECT_EQ(gundam->getHp(), gundam->getBaseInfo()->getHp());
    EXPECT_FALSE(gundams()->isPromoteAvalible(gundam));
    feedReply("Gundam_inlay", "{'gundam':{'id':1,'refined':{'1':true}}}");
    EXPECT_TRUE(gundams()->isPromoteAvalible(gundam));
    // The factor 1.02 comes from the filled cell 1, whose row ends in 0.02. It applies to the base
    // hp and the growth of one level together.
    EXPECT_FLOAT_EQ(gundams()->getNextLevelGundam(gundam)->getHp(),
                    (gundam->getBaseInfo()->getHp() + gundam->getBaseInfo()->getHpGrow()) * 1.02f);
    // Gundam 2 is of the same kind and still held, but it stands at a position and does not count
    // as a spare. Without gundam 3 the promotion is refused.
    gundams()->removeGundam(3, false);
    EXPECT_FALSE(gundams()->isPromoteAvalible(gundam));
    // The answer names only the new grade, yet cell 1 has to read as empty again afterwards.
    feedReply("Gundam_refine", "{'gundam':{'id':1,'refining':1}}");
    EXPECT_FLOAT_EQ(gundam->getPrevGradePerc(), 102);
    EXPECT_FLOAT_EQ(gundam->getGradePerc(), 105);
    EXPECT_FALSE(gundam->getRefinedWithIndex(1));
}

TEST(Gundams, FragmentsAreFetchedAgainAfterAReset) {
    FakeServer server;
    const ArrayOf<GundamFragInfo> list;
    // Before the first list has arrived there is nothing to add to, so the result is null even for
    // a positive count.
    EXPECT_FALSE(gundams()->addGundamFrag(601, 1));
    receive(
        "'gundamPieces':[{'gundamId':601,'num':5},{'gundamId':603,'num':5},{'gundamId':602,'num':5},{'gundamId':9,'num'"
        ":1}]");
    // Takes 602 from 5 to 0, which drops it from the list. Kind 9 stays in the list here, unlike a
    // gundam of that kind.
    feedReply("GundamPiece_compose", "{'piece_change':{'gundamId':602,'num':-5}}");
    EXPECT_EQ(gundams()->addGundamFrag(601, -3)->getNum(), 2);
    gundams()->sortedGundamFrags(list);
    EXPECT_THAT(idsOf(list), ElementsAre(603, 601, 9));
    // The list is already loaded, so this sends nothing; only the call after the reset does.
    gundams()->syncGundamFragsFromServer();
    EXPECT_THAT(server.sent(), IsEmpty());
    models()->resetData();
    gundams()->syncGundamFragsFromServer();
    EXPECT_THAT(server.sent(), ElementsAre("GundamPiece_get"));
}

// A count never falls below zero nor wraps: taking parts not held creates nothing, and a sum past the largest count
// stays there.
TEST(Gundams, FragmentCountsStayWithinBounds) {
    FakeServer server;
    receive("'gundamPieces':[{'gundamId':601,'num':-5},{'gundamId':602,'num':2147483600}]");
    EXPECT_FALSE(gundams()->addGundamFrag(603, -20));
    // 2147483600 + 100 would pass the largest int by 53.
    EXPECT_EQ(gundams()->addGundamFrag(602, 100)->getNum(), 2147483647);
    const ArrayOf<GundamFragInfo> list;
    gundams()->sortedGundamFrags(list);
    EXPECT_THAT(idsOf(list), ElementsAre(602));
}

TEST(Gundams, MissingMaterialsMayBeComposedFromTheirOwnIngredients) {
    provideRows("gundam_material_compose",
                {"1 8014 1 - 1 1 8011 3", "1 8014 1 - 1 1 8001 1", "1 8011 1 - 1 1 8001 2", "1 8012 1 - 1 1 8012 1"});
    GundamMaterialInfo* core = gundams()->getMaterialInfoById(8014);
    // One 8014 takes three 8011 and one 8001, and one 8011 takes two 8001. With one 8011 held, the
    // two missing ones use up all four 8001 and leave none for the direct need. A fifth is enough
    // for one 8014, while canCompose still refuses because it does not count 8011 yet to be made.
    receive("'items':[{'itemId':8011,'num':1},{'itemId':8001,'num':4}]");
    EXPECT_FALSE(core->canComposeAll(1));
    receive("'item':{'itemId':8001,'num':5}");
    EXPECT_TRUE(core->canComposeAll(1) && !core->canComposeAll(2) && !core->canCompose());
    LoggedErrors errors;
    // 8012 is its own ingredient. The answer has to be a plain false, where following the chain
    // would never end.
    EXPECT_FALSE(gundams()->getMaterialInfoById(8012)->canComposeAll(1));
}

// The figures were worked out from the formulas by a separate program.
TEST(Stars, TheMainStatLeavesTheCurveAboveLevelTwenty) {
    provideRows("star_Info", {"1 a 1 1 1 1 1 120 0 0 0 0 0 0.5 0 0 0 0.6", "2 b 1 1 1 1 1 120 0 0 0 0 0 0 0 0 0 100"});
    StarCurInfo* star = StarCurInfo::create(1u);
    for (auto [level, now, next] : {std::tuple(20, 79u, 83u), {21, 83, 86}}) {
        star->setLv(level);
        EXPECT_EQ(std::pair(star->getProp(), star->getNextProp()), std::pair(now, next));
    }
    EXPECT_EQ(std::pair(star->getBaseInfo()->getAddPropType(), star->getAddProp()), std::pair(kStarPropUprising, 0.5f));

    // With a steep growth the two formulas part: the preview of level 21 is what level 21 has.
    StarCurInfo* steep = StarCurInfo::create(2u);
    steep->setLv(21);
    // Read before the level is set back, since the same star serves for both figures.
    const unsigned at21 = steep->getProp();
    steep->setLv(20);
    EXPECT_EQ(std::pair(steep->getNextProp(), at21), std::pair(11680u, 11680u));
}

TEST(Stars, LimitsFollowThePlayersLevel) {
    // Players of level 40 may enhance to 2, of level 45 to 4 and of level 50 to 5. The next entry
    // is the last one of the following step: at level 44 the limit is 2 and the next is 4, not 3.
    // Past the last step it is null, written as 0 in the cases.
    provideRows("star_enhance", {"1 40 7", "2 40", "3 45", "4 45", "5 50"});
    provideRows("star_power", {"1 40 10", "2 45 20"});
    const struct {
        unsigned level, draws, power, highest, next;
    } cases[] = {{10, 10, 0, 0, 2}, {44, 12, 10, 2, 4}, {45, 12, 20, 4, 5}, {70, 20, 20, 5, 0}};
    for (const auto& c : cases) {
        setPlayer(c.level);
        StarEnhanceInfo* next = starsModel()->getNewxEnhance();
        EXPECT_EQ(std::tuple(starsModel()->getGetStarTime(), starsModel()->getMaxPower(),
                             starsModel()->getMaxEnhanceLv(), next ? next->getLv() : 0),
                  std::tuple(c.draws, c.power, c.highest, c.next));
    }
    EXPECT_EQ(starsModel()->getEnhanceNeedExp(StarCurInfo::create(811u)), 7u);
    // A side has twelve boxes; a box past them answers 99.
    EXPECT_EQ(starsModel()->starBoxIsUnLock(13, 2), 99u);
}

TEST(Stars, InlayingReplacesAndDecomposingFollowsTheRequest) {
    FakeServer server;
    StarsModel* model = starsModel();
    const auto order = [&] { return idsOf<StarCurInfo>(model->getStarBags()); };
    setPlayer(40);
    feedReply("Star_getStars",
              "{'stars':[{'id':1,'sid':811,'pos':101},{'id':2,'sid':814},{'id':3,'sid':9},{'id':4,'sid':821,'lv':2}]}");
    // The inlaid star comes first, and star 3 of kind 9 stays in the bag but goes last.
    EXPECT_THAT(order(), ElementsAre(1, 2, 4, 3));
    server.reply("Star_inlay");
    server.reply("Star_remove");
    // Position 101 is taken by star 1, which has to give it up. The power left then lacks only the
    // need of star 4's kind, 821.
    model->StarInlayInlay(model->findStarInBags(4), 101);
    passTime(0.1);
    EXPECT_THAT(order(), ElementsAre(4, 2, 1, 3));
    EXPECT_EQ(model->getLeftPower(kStarFront), model->getMaxPower() - model->getStarBaseInfoByID(821)->getNeed());
    model->StarRemove(101);
    passTime(0.1);
    EXPECT_FALSE(model->findStarByPos(101));
    // Star 77 is not held; the answer must not add it to the bag.
    feedReply("Star_lvUp", "{'star':{'id':77,'lv':5}}");
    feedReply("Star_autoLvUp", "{'star':{'id':2,'lv':6}}");
    EXPECT_EQ(model->findStarInBags(2)->getLv(), 6u);
    feedReply("Star_decompose", "{}", "{'ids':[1,3,77]}");
    EXPECT_THAT(order(), ElementsAre(4, 2));
}

TEST(Stars, ANewDayFetchesTheDrawsAndTheBag) {
    FakeServer server;
    // Zero draws and an empty bag still count as loaded, so the two calls below send nothing.
    feedReply("Star_getStarUser", "{'starUser':{'dvTimes':0}}");
    feedReply("Star_getStars", "{'stars':[]}");
    starsModel()->starGetStarUser();
    starsModel()->getStars();
    EXPECT_THAT(server.sent(), IsEmpty());
    models()->resetData();
    server.reply("Star_getStarUser", "{'starUser':{'dvTimes':12}}");
    server.reply("Star_getStars", "{'stars':[{'id':5,'sid':811}]}");
    starsModel()->getStars();
    starsModel()->starGetStarUser();
    passTime(0.1);
    EXPECT_THAT(server.sent(), ElementsAre("Star_getStars", "Star_getStarUser"));
    EXPECT_EQ(starsModel()->getdvTimes(), 12u);
    EXPECT_TRUE(starsModel()->findStarInBags(5));
}

}  // namespace
