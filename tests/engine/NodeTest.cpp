/*
 * Checks the scene tree and what carries it: transforms, inherited colour, timers, entering and
 * leaving, the change of scenes, and the fitting of a design size to a window. Probe nodes write
 * down their life on the stage and can run a function while they enter or leave, which lets a test
 * alter the tree in the middle of a walk. Tests that need running nodes use a tiny stage and step
 * its frames by hand, so updates can be counted exactly.
 */
#include "engine/render/View.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

// Notes its comings and goings, and can act inside them.
struct Probe : Node {
    void onEnter() override {
        Node::onEnter();
        log += "enter ";
        if (entering) entering();
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        log += "settle ";
    }
    void onExit() override {
        // Runs before the base class is told, so the hook acts while leaving is still under way;
        // the entering hook runs after the base class has finished.
        if (leaving) leaving();
        Node::onExit();
        log += "exit ";
    }
    void update(float) override { ++updates; }

    std::string log;
    int updates = 0;
    std::function<void()> entering, leaving;
};

TEST(Node, TransformsAboutItsAnchor) {
    struct Case {
        void (*change)(Node*);
        Point topRight;
    };
    // The corner lies 20 right of and 10 above the anchor at (100, 100). Turning by 90 is
    // clockwise and takes (20, 10) to (10, -20), hence (110, 80). The additional transform comes
    // last, in the parent's space: (120, 110) doubled and moved by 5 is (245, 220).
    const Case cases[] = {
        {[](Node*) {}, {120, 110}},
        {[](Node* node) { node->ignoreAnchorPointForPosition(true); }, {140, 120}},
        {[](Node* node) { node->setScaleX(2); }, {140, 110}},
        {[](Node* node) { node->setRotation(90); }, {110, 80}},
        {[](Node* node) { node->setRotationX(30); }, {125, 108.66f}},
        {[](Node* node) { node->setRotationY(30); }, {117.32f, 100}},
        {[](Node* node) { node->setSkewX(45); }, {130, 110}},
        {[](Node* node) {
             node->setAdditionalTransform({2, 0, 0, 2, 5, 0});
         },
         {245, 220}},
    };
    for (const auto& [change, topRight] : cases) {
        Node *parent = Node::create(), *node = Node::create();
        parent->setPosition(1000, 0);
        parent->addChild(node);
        node->setContentSize({40, 20});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(100, 100);
        // Has the transform worked out before the change, so a result kept from here would show up
        // as a wrong corner.
        node->boundingBox();
        change(node);
        Point world = node->convertToWorldSpace({40, 20});
        EXPECT_TRUE(world.isNear(topRight + Point(1000, 0), 0.01f)) << testing::PrintToString(topRight);
        EXPECT_TRUE(node->convertToNodeSpace(world).isNear({40, 20}, 0.01f));
    }
}

TEST(Node, CascadesColourAndOpacityOnlyWhenAsked) {
    Node *parent = Node::create(), *child = Node::create();
    parent->setOpacity(128);
    parent->setColor(kRed);
    parent->addChild(child);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 x 128 / 255 is 64.25, kept as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), kRed);

    child->removeFromParent();
    // The child's own values were never overwritten, so they return when it leaves the parent.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), kWhite);
}

TEST(Node, TimersWaitOffStageAndEndWithCleanup) {
    test::Stage stage(8, 8);
    auto* probe = make<Probe>();
    probe->scheduleUpdate();
    stage.runFrames(2);
    stage.add(probe);
    stage.runFrames(3);
    // Without cleanup the timer only pauses. The three updates so far and one after the return
    // make 4; removal with cleanup further down ends it for good.
    probe->removeFromParent(false);
    stage.runFrames(2);
    stage.add(probe);
    stage.runFrames(1);
    EXPECT_EQ(probe->updates, 4);

    probe->removeFromParent();
    stage.add(probe);
    stage.runFrames(2);
    EXPECT_EQ(probe->updates, 4);
}

TEST(Node, TreeMayChangeWhileEnteringAndLeaving) {
    test::Stage stage(8, 8);
    Node* parent = Node::create();
    auto *first = make<Probe>(), *dropped = make<Probe>(), *added = make<Probe>();
    parent->addChild(first);
    parent->addChild(dropped);
    first->entering = [&] {
        // Both changes hit the list of children while it is being entered. The dropped probe must
        // not enter at all, and the added one must enter just once, though both the adding and the
        // walk could reach it.
        dropped->removeFromParent();
        parent->addChild(added);
    };
    // The parent is emptied while this child is already being removed, and still each probe may
    // leave only once.
    first->leaving = [&] { parent->removeAllChildren(); };
    stage.add(parent);
    first->removeFromParent();

    EXPECT_EQ(first->log, "enter settle exit ");
    EXPECT_EQ(added->log, "enter settle exit ");
    EXPECT_EQ(dropped->log, "");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(Node, RefusesChildrenThatWouldBreakTheTree) {
    test::LoggedErrors errors;
    Node *parent = Node::create(), *child = Node::create();
    parent->addChild(child);
    // Adding a child twice, adding null and adding an ancestor below its own child must each leave
    // the tree as it was.
    parent->addChild(child);
    parent->addChild(nullptr);
    child->addChild(parent);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(child->getChildrenCount(), 0u);
}

TEST(Director, ReplacesTheSceneAtTheNextFrameAndFreesTheOldOne) {
    test::Stage stage(8, 8);
    // A weak reference does not keep the scene alive, so it reads null once the scene is freed.
    WeakRef<Scene> old = stage.scene();
    Scene* next = Scene::create();
    Director::shared()->replaceScene(next);
    EXPECT_FALSE(next->isRunning());
    Director::shared()->mainLoop(0);
    EXPECT_TRUE(next->isRunning());
    EXPECT_EQ(old.get(), nullptr);
}

TEST(View, FitsEitherSideAndKeepsItsShapeWhenResized) {
    View view;
    view.setFrameSize({768, 1024});
    view.setDesignResolutionSize({640, 960}, FitPolicy::kFixedHeight);
    // With the height fixed at 960 the width follows the frame: 960 x 768 / 1024 is 720.
    EXPECT_EQ(view.getDesignResolutionSize(), Size(720, 960));

    view.setFrameSize({320, 568});
    view.setDesignResolutionSize({640, 960}, FitPolicy::kFixedWidth);
    EXPECT_EQ(view.getDesignResolutionSize(), Size(640, 1136));
    // The scale is 2 and y is turned over: x is 10 x 2, y is 1136 - 8 x 2.
    EXPECT_EQ(view.frameToWorld({10, 8}), Point(20, 1120));

    view.setFrameSize({1000, 568});
    // The picture keeps its 320 x 568 and is centred, with (1000 - 320) / 2 left free at each
    // side. Frame x 350 is therefore 10 inside it, the same world point as before.
    EXPECT_EQ(view.getViewport(), Rect(340, 0, 320, 568));
    EXPECT_EQ(view.frameToWorld({350, 8}), Point(20, 1120));
}

}  // namespace
}  // namespace engine
