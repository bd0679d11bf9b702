/*
 * Checks the navigation tree and the tutorial on small tables, without a scene or screens. The
 * constructor provides both tables and sets the player's level to 6; tests then feed server
 * replies and read the models' state. The two models are linked: a tutorial step that names a
 * navigation node keeps that node locked until the step is done. Events that a test has asked for
 * with record() pile up in `heard` in the order they come.
 */
#include "model/DataManager.h"
#include "model/navigation/NavigationModel.h"
#include "model/tutorials/TutorialModel.h"
#include "tests/support/Network.h"
#include "tests/support/Support.h"

namespace {

using namespace navigation;
using testing::ElementsAre;
using testing::IsEmpty;

// Turns a node list into IDs in the list's own order, which the tests compare as well.
std::vector<int> idsOf(engine::Array* nodes) {
    std::vector<int> ids;
    for (NavigationNode* node : ArrayOf<NavigationNode>(nodes)) ids.push_back(node->getID());
    return ids;
}

class GameModels : public testing::Test {
protected:
    // Nodes 11 and 12 stand before their parent 1, and node 21 names a parent that has no row.
    // Nodes 12 and 21 share screen 5. Among the steps, trigger 1 waits for a level, 2 for an
    // earlier step and 3 for a map.
    GameModels() {
        test::provideTable("data/navigation",
                           "id\tparent\topen\tscreen\tunlock\tshow\n"
                           "11\t1\t1\t3\t1\t1\n"
                           "12\t1\t1\t5\t8\t6\n"
                           "1\t0\t1\t0\t1\t1\n"
                           "21\t2\t0\t5\t1\t1\n");
        test::provideTable("data/tutorial",
                           "id\ttype\ttrigger\tcondition\tpages\tnav\n"
                           "10\t1\t1\t1\t2\t11\n"
                           "20\t1\t2\t10\t1\t0\n"
                           "30\t2\t1\t8\t1\t12\n"
                           "40\t2\t3\t9999\t1\t0\n");
        test::syncClock();
        setLevel(6);
    }

    void setLevel(int level) { test::feedReply("User_get", fmt::format("{{'user':{{'lv':{}}}}}", level)); }
    // The event name is copied into the callback, which runs long after this call has returned.
    void record(Notification* source, const std::string& event) {
        source->addObserver(
            listener.get(), [this, event] { heard.push_back(event); }, event);
    }
    NavigationModel* tree() { return models()->getNavigationModel(); }
    TutorialModel* tutorials() { return models()->getTutorialModel(); }

    // Observers need an object to be registered under, and an empty array serves as one.
    RefPtr<engine::Object> listener = engine::Array::create();
    std::vector<std::string> heard;
};

TEST_F(GameModels, TheTreeTakesParentsInAnyOrderAndTheFirstNodeOfAType) {
    EXPECT_THAT(idsOf(tree()->getNavigationRootChildren()), ElementsAre(1));
    // Nodes 12 and 21 both have this type. The first in the table counts, so the answer is 12 with
    // its brother 11, and not 21 alone.
    EXPECT_THAT(idsOf(tree()->getNavigationBrothersByNavType(kNavWonder)), ElementsAre(11, 12));
    // The parent of 21 has no row, so the node is its own only brother.
    EXPECT_THAT(idsOf(tree()->getNavigationBrothersById(21)), ElementsAre(21));
    EXPECT_THAT(idsOf(tree()->getNavigationBrothersByNavType(kNavNIL)), IsEmpty());
    EXPECT_THAT(idsOf(tree()->getNavigationBrothersByNavType(kNavMail)), IsEmpty());
    EXPECT_TRUE(tree()->getNavigationFuncVisible(NavigationFuncType(77)));

    // The lookup of node 99 logs an error, which is caught here.
    test::LoggedErrors errors;
    EXPECT_THAT(idsOf(tree()->getNavigationNodeChildrenById(99)), IsEmpty());
}

TEST_F(GameModels, ANodeNeedsItsFlagAndItsLevel) {
    NavigationNode* wonder = tree()->getNavigationNodeById(12);
    // Node 12 shows from level 6 and opens at level 8. At level 6 it is visible and its flag is
    // open, so it is neither locked nor unlocked: isLocked() reads the flag alone, isUnlocked()
    // the flag and the level.
    EXPECT_TRUE(wonder->isVisibled());
    EXPECT_FALSE(wonder->isUnlocked());
    EXPECT_FALSE(wonder->isLocked());
    setLevel(8);
    EXPECT_TRUE(wonder->isUnlocked());

    record(tree(), "nva lock update");
    // An unknown node changes nothing and sends no event, while two nodes changed in one call
    // share a single event.
    tree()->setUnlockStatus(99, true);
    EXPECT_THAT(heard, IsEmpty());
    tree()->setUnlockStatus({11, 12}, false);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(wonder->isUnlocked());
}

TEST_F(GameModels, RepliesLockWhatLaterStepsOpenAndUnlockItStepByStep) {
    // Until the server has told the last step, the tutorial counts as complete.
    EXPECT_TRUE(tutorials()->isAllStepComplete());
    // The highest level that a step waits for: the conditions of trigger 1 are 1 and 8, and the
    // 9999 belongs to a map.
    EXPECT_EQ(tutorials()->getMaxLevel(), 8);
    record(tutorials(), "init complete");
    record(tutorials()->getStepInfoById(10), "step complete");

    // No step is done, so node 11 waits for step 10, and step 20 cannot start because its
    // condition is step 10.
    test::feedReply("Rookie_get", "{'lastStep':0}");
    EXPECT_FALSE(tutorials()->isAllStepComplete());
    EXPECT_TRUE(tree()->getNavigationNodeById(11)->isLocked());
    EXPECT_FALSE(tutorials()->getStepInfoById(20)->isTrigger());

    // The reply is empty: the finished step is known only from the ID in the request, the third
    // argument.
    test::feedReply("Rookie_finish", "{}", "{'id':10}");
    EXPECT_THAT(heard, ElementsAre("init complete", "step complete"));
    EXPECT_FALSE(tree()->getNavigationNodeById(11)->isLocked());
    // Node 12 belongs to step 30, which is still to come.
    EXPECT_TRUE(tree()->getNavigationNodeById(12)->isLocked());
    EXPECT_TRUE(tutorials()->getNextStep()->isTrigger());

    // Resetting the models' data must not lose the tutorial's progress: step 20 stays the next
    // one.
    models()->resetData();
    EXPECT_EQ(tutorials()->getNextStep()->getID(), 20);
    EXPECT_FALSE(tutorials()->isAllStepComplete());
}

TEST_F(GameModels, OnlyAnUnknownStepEndsTheTutorial) {
    // Step 40 is the last row, so no step follows it, and still the tutorial is not complete. Only
    // 41, which has no row, completes it.
    tutorials()->setLastStep(40);
    EXPECT_EQ(tutorials()->getNextStep(), nullptr);
    EXPECT_FALSE(tutorials()->isAllStepComplete());
    tutorials()->setLastStep(41);
    EXPECT_TRUE(tutorials()->isAllStepComplete());
}

TEST_F(GameModels, AStepThatWaitsForAMissingMapNeverTriggers) {
    test::LoggedErrors errors;
    EXPECT_FALSE(tutorials()->getStepInfoById(40)->isTrigger());
    // The map's ID has to be in the log, since the step itself just stays untriggered.
    EXPECT_TRUE(errors.mention("9999"));
}

}  // namespace
