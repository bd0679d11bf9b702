/*
 * Logs in to a real server and checks that its answers fill the client's models. The first test
 * reads a developed account, where each system must have something to show; the second gives
 * awards to a new player and follows them into the models. Requests must come before the checks,
 * since the models show only what the replies brought.
 */
#include "model/alchemy/AlchemyModel.h"
#include "model/destiny/DestinyModel.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamModel.h"
#include "model/stars/StarsModel.h"
#include "model/title/TitleModel.h"
#include "model/warrior/WarriorModel.h"
#include "tests/support/Models.h"
#include "tests/support/RealServer.h"

using namespace test;
using warrior::WarriorCurInfo;

namespace {

TEST(ServerState, TheVeteranIsFullyEquipped) {
    RealServer server;
    server.login();
    server.request("Star", "getStarUser");
    FormationModel* lineUp = models()->getFormationModel();
    EXPECT_TRUE(lineUp->getUnlockedPositionsCount() == 9 && lineUp->isFormationFull() && lineUp->isEquipFull());
    EXPECT_TRUE(models()->getGundamModel()->getGundamInformation() && models()->getGundamModel()->getIsFragSynced());
    EXPECT_NE(models()->getGundamEFModel()->getPosInfoById(1)->wid, 0u);
    // Pills are looked up by the id of the position, not by its index or its hero.
    EXPECT_EQ(models()->getAlchemyModel()->getEquipedsById(lineUp->getPositionInfoByIndex(0)->id)->count(), 4u);
    EXPECT_GT(models()->getDestinyModel()->destinyAddProps(warrior::kPropTypeHp), 0u);
    EXPECT_GT(models()->getTitleModel()->getTitleCurExp(), 0u);
    StarsModel* stars = models()->getStarsModel();
    EXPECT_TRUE(stars->findStarByPos(101) && stars->getLeftPower(stars::kStarFront) > 0);
    EXPECT_EQ(stars->getdvTimes(), stars->getGetStarTime());
    // The server's potential formula agrees with the client's.
    for (WarriorCurInfo* hero : ArrayOf<WarriorCurInfo>(models()->getWarriorModel()->getWarriorVec()))
        EXPECT_EQ(hero->getCostedPotential(), 0u) << hero->getWid();
}

TEST(ServerState, ANewPlayerHasRoomAndNeverGetsAHeroTwice) {
    RealServer server;
    server.login("Novice");
    WarriorModel* heroes = models()->getWarriorModel();
    EXPECT_TRUE(heroes->getWarriorCurInfoByWID(models()->getFormationModel()->getFormationLeader()));
    EXPECT_TRUE(!models()->getFormationModel()->isFormationFull() && heroes->isHasWarriorsUnBattle());
    // The new player may own equipment already, so only the difference is checked below.
    const unsigned pieces = models()->getEquipModel()->getEquipCount();

    // An award is a type, an id and an amount, which may be left out for one.
    server.control("player",
                   "{'awards':[[5,301,2],[3,10301,2],[15,501],[20,711],[21,0,9],[26,601],[27,602,4],[31,811]]}");
    // The awards change the server's state alone; the client learns of them from this reply.
    server.request("System", "init");
    server.request("Warrior", "setDress", "{'wid':301,'dressId':501}");
    server.request("Star", "getStars");
    // The player was given 501 but not 502. The server refuses, and the hero goes on wearing 501.
    EXPECT_FALSE(succeeded(server.request("Warrior", "setDress", "{'wid':301,'dressId':502}")));
    EXPECT_EQ(heroes->getWarriorCurInfoByWID(301)->getDressId(), 501u);
    // Of the two copies of 301, one became the hero and the other turned into as many souls as
    // recruiting it costs.
    EXPECT_EQ(heroes->getSoulCount(301), heroes->getWarriorGrowInfoByGrade(301u)->getRctSoul());
    EXPECT_EQ(models()->getEquipModel()->getEquipCount(), pieces + 2);
    EXPECT_TRUE(models()->getAlchemyModel()->getAlchemyList()->count() == 1 &&
                models()->getAlchemyModel()->getAlchemyChiNum()->getChiNum() == 9);
    EXPECT_TRUE(models()->getGundamModel()->hasGundam() && models()->getStarsModel()->getStarBags()->count() == 1);
    // Adding zero changes nothing and returns the entry, which serves to read its count.
    EXPECT_EQ(models()->getGundamModel()->addGundamFrag(602, 0)->getNum(), 4);
}

}  // namespace
