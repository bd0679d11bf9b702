/*
 * Checks how a UIAnimate from a layout plays, reports its end, waits, stops and copes with a name
 * that doesn't exist. The stage's simulated time moves the animation on, and the results are read
 * from its running state, the delegate's count and painted pixels.
 */
#include "armature/Armature.h"
#include "components/gui/UIAnimate.h"
#include "tests/toolkit/Layouts.h"

using namespace engine;

namespace {

struct Watcher : Object, UIAnimateDelegate {
    void animationComplete(UIAnimate*) override { ++completions; }
    int completions = 0;
};

// The times in the tests rest on this half second: after 0.25 seconds the effect is midway, and
// 1.5 seconds more take it past its end.
const test::Sources kFlash{
    {"t/t.recipe", R"(ui/animation/flash.png effect play="0.5s; glow size=40 color=ember move=hold")"}};

TEST_F(Layouts, AnAnimationPlaysOnceReportsAndCanBePlayedAgain) {
    show(R"(<UIAnimate member="flash" animateName="flash" at="100"/>)", kFlash);
    auto& flash = member<UIAnimate>("flash");
    auto* watcher = construct<Watcher>();
    flash.setDelegate(watcher);
    stage.run(0.25);
    EXPECT_TRUE(flash.isRunningAnimation());
    EXPECT_NE(stage.pixel(100, 100), kBlack);
    stage.run(1.5);
    EXPECT_FALSE(flash.isRunningAnimation());
    EXPECT_EQ(watcher->completions, 1);

    flash.playRandomly();
    stage.run(0.25);
    // Hides the effect in mid-play. It must vanish from the picture, yet still run to its end and
    // report, which brings the count to 2.
    flash.setOpacity(0);
    stage.runFrames(3);
    EXPECT_EQ(stage.pixel(100, 100), kBlack);
    stage.run(1.5);
    EXPECT_EQ(watcher->completions, 2);
}

TEST_F(Layouts, AnAnimationCanWaitAndBeStopped) {
    show(R"(<UIAnimate member="flash" animateName="flash" autoPlay="false" usingBatchNode="false" maxZOrder="true"/>)",
         kFlash);
    auto& flash = member<UIAnimate>("flash");
    sp::Armature* armature = flash.getAnimation()->getArmature();
    EXPECT_EQ(armature->getRenderType(), 3);
    EXPECT_FALSE(flash.isRunningAnimation());
    // stop hides the armature even though nothing was playing; stopAtFirstFrame shows it again
    // without starting it.
    flash.stop();
    EXPECT_FALSE(armature->isVisible());
    flash.stopAtFirstFrame();
    EXPECT_TRUE(armature->isVisible());
    EXPECT_FALSE(flash.isRunningAnimation());
}

TEST_F(Layouts, AMissingAnimationIsLoggedAndSkipped) {
    // Must exist before show, because the error logged there would otherwise fail the test.
    test::LoggedErrors errors;
    show(R"(<UIAnimate member="lost" animateName="nowhere"/>)");
    EXPECT_TRUE(errors.mention("nowhere"));
    auto& lost = member<UIAnimate>("lost");
    // With no animation behind it, each of these calls must do nothing. The child count of 0 shows
    // that the node meant for the bone wasn't attached either.
    lost.playRandomly();
    lost.playWithName("any");
    lost.replaceNodeInBone(Node::create(), "any", 0);
    lost.stop();
    EXPECT_FALSE(lost.isRunningAnimation());
    EXPECT_EQ(lost.getChildrenCount(), 0u);
}

}  // namespace
