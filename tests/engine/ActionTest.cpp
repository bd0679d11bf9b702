/*
 * Checks moves, fades, sequences, repeats and easing curves in time that the tests advance by
 * hand. An action run through start() gets its first frame there, and stage.run() or a scheduler's
 * update() then moves it on. note() makes an action that adds its text to `notes`, which is how
 * tests see the order of steps. The easing test needs no stage and samples the curves directly.
 */
#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Actions : testing::Test {
    CallFunc* note(std::string text) {
        return CallFunc::create({stage.scene(), [this, text] { notes.push_back(text); }});
    }
    // The first step of an action only shows its start.
    void start(Action* action) {
        node->runAction(action);
        stage.runFrames();
    }

    test::Stage stage;
    Node* node = stage.add(Node::create());
    std::vector<std::string> notes;
};

TEST_F(Actions, TweensPassTheirMiddleAndEndExactly) {
    // From 350 to 10 the short way leads through 360, which is the angle at half time; the long
    // way back would pass 180.
    node->setRotation(350);
    start(Spawn::create({MoveTo::create(1, {100.1f, 50}), ScaleBy::create(0.5f, 3), RotateTo::create(1, 10),
                         FadeOut::create(1), TintTo::create(1, kRed)}));
    stage.run(0.5);
    EXPECT_NEAR(node->getPositionY(), 25, 0.01);
    EXPECT_NEAR(node->getRotation(), 360, 0.01);
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getOpacity(), 127);
    stage.run(0.5);
    EXPECT_EQ(node->getPosition(), Point(100.1f, 50));
    EXPECT_EQ(node->getColor(), kRed);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, RelativeMovesAddUp) {
    node->runAction(MoveBy::create(0.5f, {10, 0}));
    start(Repeat::create(MoveBy::create(0.1f, {0, 4}), 3));
    stage.run(1);
    EXPECT_TRUE(node->getPosition().isNear({10, 12}, 0.001f));
}

TEST_F(Actions, ALongFrameSkipsNoStepOfASequence) {
    start(Sequence::create({note("a"), MoveBy::create(0.1f, {5, 0}), Repeat::create(note("b"), 2),
                            Spawn::create({note("c"), DelayTime::create(1)}), note("d")}));
    EXPECT_THAT(notes, ElementsAre("a"));
    // One step of 60 seconds has to run all the steps left, including the second of delay.
    Scheduler::main()->update(60);
    EXPECT_THAT(notes, ElementsAre("a", "b", "b", "c", "d"));
    EXPECT_EQ(node->getPositionX(), 5);
}

TEST_F(Actions, AnEndlessActionKeepsTimeUntilStopped) {
    // Time left over from one round counts towards the next: 5.55 / 0.11 = 50.45, so 50 ticks.
    node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.11f), note("tick")})), 7);
    stage.run(5.55);
    EXPECT_EQ(notes.size(), 50u);
    node->stopActionByTag(7);
    stage.run(1);
    EXPECT_EQ(notes.size(), 50u);
}

TEST_F(Actions, ANodeMayRemoveItselfMidSequence) {
    WeakRef<Node> doomed;
    {
        // Drops the references held from creation, so the node dies when it leaves the stage. Its
        // delay then never ends, and its second action never runs.
        AutoreleasePool pool;
        doomed = stage.add(Node::create());
        doomed->runAction(Sequence::create({RemoveSelf::create(), note("next"), DelayTime::create(1), note("late")}));
        doomed->runAction(note("sibling"));
    }
    start(note("other node"));
    stage.run(2);
    EXPECT_FALSE(doomed);
    EXPECT_THAT(notes, ElementsAre("next", "other node"));
}

TEST_F(Actions, WaitOffStageAndFollowTheirScheduler) {
    auto* slow = construct<Scheduler>();
    slow->setTimeScale(0.5f);
    node->setActionManager(ActionManager::create(slow));
    node->runAction(MoveTo::create(1, {100, 0}));
    slow->update(0);
    node->removeFromParent(false);
    // Off the stage this second is lost; the next one, at half speed, covers half of the 100
    // points.
    slow->update(1);
    EXPECT_EQ(node->getPositionX(), 0);
    stage.add(node);
    slow->update(1);
    EXPECT_EQ(node->getPositionX(), 50);
}

TEST(Easing, CurvesAreContinuousFromZeroToOne) {
    for (int kind = 0; kind <= int(Easing::kBounceInOut); ++kind) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(ease(Easing(kind), i / 1000.f), ease(Easing(kind), (i + 1) / 1000.f), 0.03) << kind << " " << i;
        }
    }
    EXPECT_GT(ease(Easing::kBackOut, 0.6f), 1);
    EXPECT_LT(ease(Easing::kBackIn, 0.4f), 0);
    EXPECT_FLOAT_EQ(ease(Easing::kInOut, 0.3f, 1), 0.3f);
}

}  // namespace
