#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/navigation/NavigationModel.h"
#include "model/user/UserModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/home/HomeMenu.h"
#include "scenes/game/user/UserLevelup.h"
#include "tests/game/GameTest.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Network.h"

// Records that the tables or the server leave out are logged, and the screens go on without them.
namespace {

class MissingRecords : public test::GameTest {
protected:
    NavigationModel* tree() { return models()->getNavigationModel(); }
    // Takes the errors logged so far, which the scenario would otherwise report.
    bool logged(const std::string& words) {
        std::string lines;
        for (const std::string& line : session.takeErrors()) lines += line + "\n";
        return lines.find(words) != std::string::npos;
    }
};

TEST_F(MissingRecords, AnUnknownNavigationNodeHasNoChildren) {
    EXPECT_EQ(tree()->getNavigationNodeChildrenById(99)->count(), 0u);
    EXPECT_TRUE(logged("no navigation node 99"));
}

TEST_F(MissingRecords, AHomeMenuShowsFourEntriesAndLogsTheFifth) {
    navigation::NavigationNode* adventure = tree()->getNavigationNodeById(navigation::KNavCatPve);
    ASSERT_EQ(adventure->getChildren()->count(), 4u);
    adventure->getChildren()->addObject(tree()->getNavigationNodeById(21));

    RefPtr<HomeMenu> menu = HomeMenu::create(adventure);
    ASSERT_TRUE(menu);
    unsigned entries = 0;
    for (const engine::Node* child : menu->getChildren()) entries += child->getName().starts_with("nav");
    EXPECT_EQ(entries, 4u);
    EXPECT_TRUE(logged("no place left for entry 21"));
}

// The line-up comes from the server, so a hero that it names and the player lacks is a warning.
TEST_F(MissingRecords, AnUnknownHeroInTheLineUpTakesNoPage) {
    FormationModel* lineUp = models()->getFormationModel();
    lineUp->getUnlockedPositionInfoByIndex(0)->wid = 99999;
    test::CapturedLog warnings(engine::LogLevel::kWarning);
    lineUp->postNotification("update formation");
    EXPECT_THAT(warnings.stop(), testing::HasSubstr("unknown hero 99999"));
    play("wait(0.5) assert(shows('viewCallback'))");
}

TEST_F(MissingRecords, TheHeaderBarShowsALevelWithoutItsRowAsFarAsItCan) {
    test::feedReply("User_get", "{'user':{'lv':999,'coin':1234}}");
    EXPECT_TRUE(logged("no level 999"));
    play("equal(text('level'), '999') equal(text('coins'), '1234')");
}

// Level 1 has no level before it to compare with: the popup opens no position.
TEST_F(MissingRecords, ALevelUpWithoutTheLevelBeforeOpensNoPosition) {
    test::feedReply("User_get", "{'user':{'lv':1}}");
    ASSERT_EQ(player()->getUserLv(), 1u);
    game()->openPopup(UserLevelup::create());
    play("waitFor('UserLevelup') wait(1) assert(shows('m_pCloseButton') and not shows('m_pNavButton'))");
}

// The level-5 prize names equipment that the tables lack: the popup shows it without a name.
TEST(MissingPrizeRecords, ALevelPrizeOfUnknownEquipmentShowsWithoutAName) {
    drive::Session session;
    test::provideTable("data/prize",
                       "id\tcondition\tthreshold\ttype\titem\tcount\tdescription\n"
                       "12\t2\t5\t3\t99999\t1\tReach level 5\n");
    drive::Scenario scenario{session};
    scenario.play("login()");
    test::feedReply("User_get", "{'user':{'lv':4}}");
    game()->openPopup(UserLevelup::create());
    std::string lines;
    for (const std::string& line : session.takeErrors()) lines += line + "\n";
    EXPECT_THAT(lines, testing::HasSubstr("unknown equipment 99999"));
    scenario.play("waitFor('UserLevelup') wait(1) equal(text{'m_pName', within = 'UserLevelup'}, '')");
}

}  // namespace
