/*
 * Feeds server replies, written as short JSON, into the warrior model and checks what the player
 * then owns: heroes, souls, trainings and dresses. Pushed state goes in through receive and the
 * answer to a named request through feedReply; the tests then read the model's lists and the
 * events it posted. The fixture listens to the model from the start, and take hands over the
 * recorded events and empties the record, so a test calls it after its setup to see later events
 * alone.
 */
#include "model/avatar/AvatarModel.h"
#include "model/warrior/WarriorModel.h"
#include "tests/support/Models.h"

using namespace test;
using namespace warrior;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// In the sample tables a hero's id begins with its colour grade; 190 is a blue experience carrier.
struct OwnedHeroes : testing::Test {
    OwnedHeroes() { events->listen(model, {"update warriorList", "update soulList", "finish recruit"}); }

    std::vector<unsigned> order() const {
        return each<WarriorCurInfo>(model->getWarriorVec(), &WarriorCurInfo::getWid);
    }
    std::vector<unsigned> souls() const { return each<SoulInfo>(model->getSoulVec(), &SoulInfo::getWid); }
    WarriorCurInfo* hero(unsigned wid) const { return model->getWarriorCurInfoByWID(wid); }

    // Member initialisers run before the constructor's body, which already uses both model and
    // events.
    WarriorModel* model = models()->getWarriorModel();
    Events* events = engine::construct<Events>();
};

TEST_F(OwnedHeroes, AreOrderedByGradeAndLevelAndMergedInPlace) {
    receive(
        "'warriors':[{'wid':401,'lv':10,'hpadd':7},{'wid':402,'lv':30},{'wid':201,'lv':50},{'wid':403,'lv':30},{'wid':"
        "999}]");
    // Grade comes before level, so 201 is last despite level 50, and 999, which has no row, is
    // dropped.
    EXPECT_THAT(order(), ElementsAre(402, 403, 401, 201));
    events->take();
    // The model and the hero are separate senders: list changes come from the model, stat changes
    // from the hero itself.
    events->listen(hero(401), {"update warriorInfo"});
    receive("'warrior':{'wid':401,'slv':2}");
    EXPECT_THAT(events->take(), ElementsAre("update warriorInfo"));
    // Level 31 lifts 401 over the two heroes at 30, so the list is announced as well; the change
    // of slv above moved nobody.
    receive("'warrior':{'wid':401,'lv':31}");
    EXPECT_THAT(events->take(), ElementsAre("update warriorInfo", "update warriorList"));
    EXPECT_THAT(order(), ElementsAre(401, 402, 403, 201));
    // A reply carries only changed fields. The 7 from the first reply survives two later ones that
    // do not name hpadd.
    EXPECT_EQ(hero(401)->getHpAdd(), 7u);
    EXPECT_FALSE(model->isWarriorExist(401));
    // reset takes back the synced mark but leaves the four heroes in the list.
    model->reset();
    EXPECT_FALSE(model->isSynced());
    EXPECT_EQ(order().size(), 4u);
}

TEST_F(OwnedHeroes, ObserversSeeTheNewStats) {
    std::vector<unsigned> seen, after;
    auto* view = engine::construct<engine::Object>();
    // Reads the HP at the moment of the notice. A notice sent before the stats are recomputed
    // would record the old figure here.
    const auto draw = [&] { seen.push_back(hero(301)->getHp()); };
    model->addObserver(view, draw, "update warriorList");
    model->addWarrior(model->parseWarrior(json("{'wid':301}")), true);
    after.push_back(hero(301)->getHp());
    hero(301)->addObserver(view, draw, "update warriorInfo");
    receive("'warrior':{'wid':301,'lv':2}");
    after.push_back(hero(301)->getHp());
    hero(301)->addExp(100000);
    after.push_back(hero(301)->getHp());
    // Equal lists also mean one draw for each of the three steps, no more and no fewer.
    EXPECT_EQ(seen, after);
    EXPECT_TRUE(0 < after[0] && after[0] < after[1] && after[1] < after[2]);
}

TEST_F(OwnedHeroes, ExperienceRaisesLevelsUpToTheLimits) {
    setPlayer(10);
    receive("'warrior':{'wid':301}");
    const auto total = [&](unsigned level) {
        return model->getWarriorAddExp(level, hero(301)->getBaseInfo()->getRealGrade());
    };
    bool rose = true;
    // The boundary is exact: one point short of the total for level 2 stays at level 1, and the
    // next point raises it.
    hero(301)->addExp(total(2) - 1, 0, &rose);
    EXPECT_FALSE(rose);
    hero(301)->addExp(1, 0, &rose);
    EXPECT_TRUE(rose && hero(301)->getWarriorLv() == 2 && hero(301)->getPotential() > 0);

    WarriorCurInfo* preview = hero(301)->clone();
    // The clone stops at three levels for each of the player's, 3 * 10 = 30, and its experience is
    // cut to the total of that level.
    preview->addTransForceExp(total(100));
    EXPECT_EQ(std::pair(preview->getWarriorLv(), preview->getWarriorExp()), std::pair(30u, total(30)));
    EXPECT_EQ(preview->getNextLv(), 30u);

    events->listen(hero(301), {"update warriorInfo"});
    events->take();
    // Experience added straight to the hero passes the player's cap of 30 and stops at 210. The
    // second argument delays the notice: none at once, one after 1.1 seconds.
    hero(301)->addExp(total(210) * 2, 1);
    EXPECT_EQ(std::pair(hero(301)->getWarriorLv(), hero(301)->getWarriorExp()), std::pair(210u, total(210)));
    EXPECT_THAT(events->take(), IsEmpty());
    passTime(1.1);
    EXPECT_THAT(events->take(), ElementsAre("update warriorInfo"));
    // At the top level the five points are dropped, and rose, true since level 2, is not turned
    // back to false.
    hero(301)->addExp(5, 0, &rose);
    EXPECT_TRUE(rose && hero(301)->getWarriorExp() == total(210));
}

TEST_F(OwnedHeroes, SoulsStackRunOutAndFollowTheServersList) {
    receive("'souls':[{'wid':201,'num':5},{'wid':401,'num':3},{'wid':202,'num':1},{'wid':999,'num':1}]");
    EXPECT_THAT(souls(), ElementsAre(401, 201, 202));
    events->take();
    model->addSoul(SoulInfo::create(201, 4), true);
    // 5 + 4 - 8 leaves 1. The row stays, so the list is not announced although both calls pass
    // true.
    model->removeSoul(201, 8, true);
    EXPECT_EQ(model->getSoulCount(201), 1u);
    EXPECT_THAT(events->take(), IsEmpty());
    // Taking 2 from the last 1 removes the row instead of wrapping the unsigned count, and this
    // time the list is announced.
    model->removeSoul(201, 2, true);
    EXPECT_THAT(events->take(), ElementsAre("update soulList"));
    // This reply is the whole list: 401 goes because it is not named, and 202 becomes 9, not 1 +
    // 9.
    feedReply("Soul_get", "{'souls':[{'wid':202,'num':9}]}");
    EXPECT_THAT(souls(), ElementsAre(202));
    EXPECT_EQ(model->getSoulCount(202), 9u);
}

TEST_F(OwnedHeroes, RecruitingAndPromotingSpendSouls) {
    const unsigned recruit = model->getWarriorGrowInfoByGrade(301u)->getRctSoul();
    // Twenty souls remain after recruiting, and the first promotion takes ten of them.
    receive(
        fmt::format("'souls':[{{'wid':301,'num':{}}},{{'wid':101,'num':99}}],'warrior':{{'wid':101}}", recruit + 20));
    events->take();
    feedReply("Soul_recruit", "{'wid':301}");
    // An unknown hero posts nothing, so each event below is there once.
    feedReply("Soul_recruit", "{'wid':999}");
    EXPECT_THAT(events->take(), ElementsAre("update warriorList", "finish recruit"));
    EXPECT_TRUE(model->canWarriorUpNow(hero(301)));
    feedReply("Warrior_up", "{}", "{'wid':301}");
    EXPECT_EQ(std::pair(hero(301)->getWarriorUpLv(), hero(301)->getSoulCount()), std::pair(1u, 10u));
    EXPECT_FALSE(model->canWarriorUpNow(hero(301)));
    // Souls no longer matter at promotion 10, nor for 101, which holds 99.
    receive("'warrior':{'wid':301,'uplv':10},'soul':{'wid':301,'num':999}");
    EXPECT_FALSE(model->canWarriorUpNow(hero(301)));
    EXPECT_FALSE(model->canWarriorUpNow(hero(101)));
}

TEST_F(OwnedHeroes, ATrainingIsKeptOrDiscardedOnce) {
    receive("'warrior':{'wid':301,'lv':20,'attadd':10}");
    const unsigned attack = hero(301)->getAttack();
    // Act 1 discards and act 2 keeps. Discarding goes first because it leaves the attack as it was
    // for the second round.
    for (auto [act, expected] : {std::pair(1, attack), {2, attack - 3}}) {
        receive("'potBuff':{'wid':301,'hp':40,'att':-3}");
        // The second reply finds no pending training. Were it applied again, the attack would fall
        // by 6 instead of 3.
        for (int repeat = 0; repeat < 2; ++repeat)
            feedReply("Warrior_confirmDev", "{}", fmt::format("{{'wid':301,'act':{}}}", act));
        EXPECT_EQ(hero(301)->getAttack(), expected);
        EXPECT_FALSE(model->getWarriorPotBuff(hero(301)));
    }
}

TEST_F(OwnedHeroes, OnlyAnEmptiedCarrierDisappearsAfterATransfer) {
    receive("'warriors':[{'wid':190,'exp':50},{'wid':301,'exp':50},{'wid':302}]");
    // The carrier 190 is left out of the heroes free to fight.
    EXPECT_THAT(each<WarriorCurInfo>(model->getWarriorsUnBattle(), &WarriorCurInfo::getWid), ElementsAre(301, 302));
    // Both end with no experience, but 301 is an ordinary hero and stays.
    feedReply("Warrior_inherit", "{'warriors':[{'wid':190,'exp':0},{'wid':301,'exp':0},{'wid':999}]}");
    EXPECT_THAT(order(), ElementsAre(301, 302));
}

TEST_F(OwnedHeroes, DressesAreRequestedOnlyWhenTheyWouldChange) {
    FakeServer server;
    AvatarModel* dresses = models()->getAvatarModel();
    receive("'warrior':{'wid':301,'dressId':501},'dresses':[{'id':501,'lv':3},{'id':999}]");
    // Adding a dress already owned must not put a fresh one over the level 3 from the server.
    dresses->addAvatar(avatar::AvatarInfo::create(501));
    EXPECT_THAT(each<avatar::AvatarInfo>(dresses->findAvatarForWarrior(301), &avatar::AvatarInfo::getLevel),
                ElementsAre(3));
    EXPECT_EQ(ArrayOf<avatar::AvatarBaseInfo>(dresses->findAvatarInfoForWarrior(301)).front()->getIsOwn(), 99u);
    EXPECT_EQ(hero(301)->getSkeletonName(), "UNIT_501");
    // 501 is worn already, and neither 503 nor 999 leads to a request. No reply to 502 arrives, so
    // the hero still wears 501 when unDress asks for 0.
    for (unsigned id : {501, 502, 503, 999}) model->dressUp(dresses->getAvatarBaseInfoById(id), false);
    hero(301)->unDress();
    EXPECT_THAT(server.sent(),
                ElementsAre("Warrior_setDress {'dressId':502,'wid':301}", "Warrior_setDress {'dressId':0,'wid':301}"));
}

}  // namespace
