/*
 * Feeds the client's models with table rows and replies written in the tests, without a server,
 * and checks what they work out for the player's own line-up, its engineers, and the line-ups of
 * others and of robots. Where a test needs its own rows, it provides them before it asks for the
 * model. Data then comes in through receive() or a parse call, while feedReply() also passes the
 * arguments of the request, from which the model makes the change. The last test is apart from
 * these and checks how long a view host keeps its hero alive.
 */
#include "model/gundam/GundamEngineerFModel.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorDelegate.h"
#include "model/warrior/WarriorModel.h"
#include "tests/support/Models.h"

using namespace test;
using formation::PositionInfo;
using testing::ElementsAre;

namespace {

// Keeps the order of the array, so the expectations check the places as well as the heroes.
std::vector<unsigned> heroesOf(engine::Array* positions) {
    return each<PositionInfo>(positions, &PositionInfo::getWarriorId);
}

TEST(LineUp, PositionsOpenWithTheLevelAndMoveWithTheirHeroes) {
    provideRows("formation_unlock", {"1 1 1", "5 2 1", "9 3 1"});
    FormationModel* lineUp = models()->getFormationModel();
    // The entries come out of order and are sorted by pid. Position 2 has no hero: at level 4 it
    // is still closed and the line-up counts as full, at level 5 it opens and leaves a gap.
    // Position 3 fights although its row asks for level 9, since its pstatus is 2.
    receive(
        "'formations':[{'id':13,'wid':303,'pid':3,'pstatus':2},{'id':11,'wid':301,'pid':1},{'id':12,'pid':2},{'id':14,'"
        "wid':304,'pid':4}]");
    setPlayer(4);
    ArrayOf<engine::Integer> fighting;
    lineUp->getBattleWarriors(fighting);
    EXPECT_THAT(each<engine::Integer>(fighting, &engine::Integer::getValue), ElementsAre(301, 303));
    EXPECT_TRUE(lineUp->isFormationFull() && lineUp->isWarriorBattle(304));
    setPlayer(5);
    EXPECT_FALSE(lineUp->isFormationFull());
    // The swap moves whole positions: 13 comes first with hero 303, and 11 goes third with 301.
    // The ids 99 match no position and change nothing.
    feedReply("Formation_change", "{}", "{'id1':13,'id2':11}");
    feedReply("Formation_change", "{}", "{'id1':13,'id2':99}");
    feedReply("Formation_join", "{}", "{'id':12,'wid':302}");
    feedReply("Formation_join", "{}", "{'id':99,'wid':305}");
    EXPECT_THAT(heroesOf(lineUp->getPositionsArray()), ElementsAre(303, 302, 301, 304));
    EXPECT_EQ(lineUp->getUnlockedPositionInfoByIndex(0)->id, 13u);
    EXPECT_EQ(lineUp->getFormationLeader(), 303u);
}

TEST(LineUp, OnlyTheLastHerosLackCountsForFullEquipment) {
    FormationModel* lineUp = models()->getFormationModel();
    receive(R"('formations':[{'id':1,'wid':301,'pid':1,'pstatus':2},{'id':2,'wid':302,'pid':2,'pstatus':1}],
               'equips':[{'id':1,'eid':10101,'pid':1},{'id':2,'eid':20101}])");
    EXPECT_TRUE(lineUp->isEquipFull());
    // The loose 20101 above left the line-up full. A loose 10101 does not, though position 1
    // already wears one.
    receive("'equip':{'id':3,'eid':10101}");
    EXPECT_FALSE(lineUp->isEquipFull());
}

TEST(Engineers, SlotsWithoutARowAreOpen) {
    provideRows("gundam_engineer_unlock", {"1 30", "2 35"});
    GundamEngineerFModel* engineers = models()->getGundamEFModel();
    setPlayer(29);
    EXPECT_FALSE(engineers->isGundamOpen());
    setPlayer(30);
    receive("'gundamFormation':{'masters':{'10':301}}");
    EXPECT_TRUE(engineers->isGundamOpen() && engineers->isEgineerBattle(301));
    // Of ten slots only the second is closed at level 30: slot 1 has reached its level, and slots
    // 3 to 10 have no row, which makes 1 + 8 = 9. Index 1 is therefore slot 3.
    EXPECT_EQ(engineers->getUnlockedPositionsCount(), 9u);
    EXPECT_EQ(engineers->getUnlockedPosInfoByIndex(1)->slot, 3u);
    // Slot 10 passes from 301 to 302. There is no slot 0, so 303 joins nowhere.
    feedReply("Formation_joinMaster", "{}", "{'pos':10,'wid':302}");
    feedReply("Formation_joinMaster", "{}", "{'pos':0,'wid':303}");
    EXPECT_FALSE(engineers->isEgineerBattle(301) || engineers->isEgineerBattle(303));
}

TEST(OtherLineUps, ASnapshotIsFilledInPlaceAndGoesStaleAfterAnHour) {
    provideRows("warrior_fate",
                {"1 1 a 301 302", "2 1 b 301 303", "3 2 c 301 0 0 0 0 10301", "4 2 d 301 0 0 0 0 10302"});
    OtherFormationModel* model = models()->getOtherFormationModel();
    // Asking for an unknown player gives an empty snapshot, not null. The parse below fills this
    // same object, so the pointer stays good throughout.
    otherFormation::FormationInfo* info = model->getForamtionInfoByUid(5);
    EXPECT_FALSE(info->isSynced() || info->isTimeOut());
    model->parseOtherFomations(json(R"({'uid':5,
        'formations':[{'id':2,'wid':304,'pid':3},{'id':3,'pid':2},{'id':1,'wid':301,'pid':1,'pstatus':2}],
        'warriors':[{'wid':301,'uplv':3},{'wid':302,'uplv':1},{'wid':301,'lv':9},{'wid':999}],
        'natures':[{'wid':301,'fight':100},{'wid':302,'fight':20},{'wid':304,'fight':3}],
        'equips':[{'id':1,'eid':1,'pid':1},{'id':2,'eid':10301,'pid':1}], 'alchemyPills':[{'id':1,'aid':711,'pid':1,'pos':2}],
        'gundamFormation':{'masters':{'2':302}}, 'gundams':[null,{'id':1,'gundamId':601,'pos':1,'infor':true}],
        'stars':[{'id':1,'sid':811,'pos':101},{'id':2,'sid':1,'pos':102}]})"),
                               kStartTime);
    EXPECT_THAT(heroesOf(info->getPositions()), ElementsAre(301, 304));
    // 100 + 20 + 3: the engineer 302 counts, and so does 304, which has no entry among the
    // warriors.
    EXPECT_EQ(info->getFormationTotalForce(), 123u);
    // Hero 301 is listed twice, and the later entry with level 9 stands.
    EXPECT_EQ(info->getWarriorPropInfoByFid(1)->lv, 9u);
    EXPECT_EQ(info->getEngineerWarriorByWid(302)->uplv, 1u);
    EXPECT_EQ(info->getSpecialSkillLv(models()->getSkillModel()->getSkill(2001)), 1);
    EXPECT_TRUE(info->getAlchemyInfoByPidAndPos(1, 2) && info->getGundamInfoInformated());
    EXPECT_EQ(info->getPropByPType(stars::kStarFront, stars::kStarPropAttack), info->findStarByPos(101)->getProp());
    const ArrayOf<warrior::FateInfo> fates = info->getWarriorPropInfoByWid(301)->getBaseInfo()->getFateArray();
    for (warrior::FateInfo* fate : fates)
        EXPECT_EQ(info->checkFateActivated(fate), fate->fateId % 2 == 1) << fate->fateId;

    // Exactly an hour after the parse the snapshot is still fresh; one second more makes it stale.
    syncClock(kStartTime + 3600);
    EXPECT_FALSE(info->isTimeOut());
    syncClock(kStartTime + 3601);
    EXPECT_TRUE(info->isTimeOut());
    // A reply with nothing but the uid renews the time and empties the line-up, yet the ten
    // engineer slots remain.
    receive("'otherFormation':{'uid':5}");
    EXPECT_FALSE(info->isTimeOut() || info->getGundamInfoByFid(1) || info->getFormationLeader());
    EXPECT_EQ(info->getEngineerArr()->count(), 10u);
}

TEST(OtherLineUps, ARobotIsAsStrongAsBareHeroesOfItsLevel) {
    provideRows("pvp_robot_formation", {"4 301 0 999 201 0 0 0 0 0 Gang"});
    OtherFormationModel* model = models()->getOtherFormationModel();
    // Two levels of the same robot: a line-up remembered by its id alone would give the strength
    // of level 20 again at 50.
    for (unsigned level : {20, 50}) {
        otherFormation::FormationInfo* robot = model->getRobotFormationInfoByFid(4, level);
        auto* bare = models()->getWarriorModel()->parseWarrior(json(fmt::format("{{'wid':301,'lv':{}}}", level)));
        bare->computeWarriorProps();
        EXPECT_EQ(robot->getWarriorPropInfoByWid(301)->fight, bare->computeWarriorForce());
        // The 0 and the 999 in the row yield no position.
        EXPECT_THAT(heroesOf(robot->getPositions()), ElementsAre(301, 201));
        EXPECT_TRUE(robot->getID() == 4 && robot->getIsRobot() && robot->isSynced());
    }
    EXPECT_EQ(model->getRobotFormationInfoByFid(77, 5)->getFormationTotalForce(), 0u);
}

TEST(ViewHosts, HoldWhatTheyShowUntilItCloses) {
    WarriorDelegate host;
    // A weak reference does not keep the hero alive. Once the pool has closed, the host alone can
    // do so, which the check on hero below relies on.
    WeakRef<warrior::WarriorCurInfo> hero;
    {
        engine::AutoreleasePool pool;
        hero = warrior::WarriorCurInfo::create(301u);
        host.showInfoView(kWarriorInfo, hero, nullptr);
    }
    host.showInfoView(kPromotionView, hero, nullptr);
    EXPECT_TRUE(hero && host.getPreviousViewType() == kWarriorInfo);
    // Closing the current view does not lead back to the previous one: both types are reset and
    // the hero is released.
    host.closeInfoView(kPromotionView);
    EXPECT_TRUE(!hero && host.getViewType() == kWarriorNone && host.getPreviousViewType() == kWarriorNone);
}

}  // namespace
