// Levels and counts that no server could mean are bounded where they are read, and what is shown never wraps.
#include "model/equip/EquipModel.h"
#include "model/equip/RefineTable.h"
#include "model/gear/Growth.h"
#include "model/stars/StarsModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/equip/EquipLook.h"
#include "scenes/game/stars/StarLook.h"
#include "tests/support/Models.h"

using equip::statText;
using namespace test;

namespace {

TEST(WrappedNumbers, AStatSaturatesInsteadOfWrapping) {
    const std::pair<float, const char*> cases[] = {
        {12.7f, "+12"}, {3e9f, "+3000000000"}, {1e20f, "+4294967295"}, {-5.0f, "+0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(statText(value), text) << value;
}

TEST(WrappedNumbers, GearLevelsStayWithinTheGame) {
    receive("'equips':[{'id':1,'eid':10301,'lv':65535,'refining':4294967295}]");
    equip::EquipCurInfo* piece = models()->getEquipModel()->getEquipCurInfoByID(1);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->getLevel(), growth::highestLevel());
    EXPECT_EQ(piece->getRefineLevel(), equip::RefineTable::kMaxLevel);
    const std::string attack =
        statText(models()->getEquipModel()->computeEquipInfo(piece, equip::kEquipPropAttack, false));
    EXPECT_THAT(attack, testing::Not(testing::HasSubstr("-")));

    feedReply("Star_getStars", "{'stars':[{'id':1,'sid':811,'lv':4294967295}]}");
    stars::StarCurInfo* star = models()->getStarsModel()->findStarInBags(1);
    ASSERT_TRUE(star);
    EXPECT_LT(star->getLv(), 1000u);
    EXPECT_THAT(mainPropText(star), testing::Not(testing::HasSubstr("-")));
}

// A hero's stats add a step for every level above the curve, so its level stops at the game's highest.
TEST(WrappedNumbers, HeroLevelsStayWithinTheGame) {
    receive("'warriors':[{'wid':301,'lv':4294967295}]");
    const warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(301);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->getWarriorLv(), growth::highestLevel());
}

}  // namespace
