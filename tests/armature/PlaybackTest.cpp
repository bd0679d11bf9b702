/*
 * Checks what a playing animation does to bones, displays and observers. The fixture builds one
 * armature with two bones and three movements, and tests step it by calling update with seconds;
 * at ten frames a second, 0.1 is one frame. Its observers write each event into a shared list,
 * which tests compare in order. The remaining tests need no fixture: an armature that removes
 * itself, the curve functions, and the baking of key frames.
 */
#include "armature/AnimationData.h"
#include "armature/SPContainer.h"
#include "armature/Tween.h"
#include "armature/UtilMath.h"
#include "engine/base/Boxed.h"
#include "engine/base/EventCenter.h"
#include "tests/armature/Skeletons.h"

namespace {

using namespace test;
using engine::Point;
using testing::ElementsAre;

// Frames are given in the armature's space with y down. The arm slides right while it turns a quarter clockwise and
// fades; the hand stays 20 along it.
const std::string kArm = skeletonXml(
    R"(<armature name="a">
         <b name="hand" parent="arm"><d name="green"/></b>
         <b name="arm"><d name="red"/><d name="green"/></b></armature>)",
    R"(<animation name="a">
         <mov name="swing" dr="4" lp="0">
           <b name="arm"><f dr="3" y="-10" cX="2" z="1"/>
                         <f x="30" y="-10" kX="90" kY="90" cX="2" dI="1" z="1"><colorTransform r="255" gM="50"/></f></b>
           <b name="hand"><f dr="3" x="20" y="-10"/><f x="30" y="10" kX="90" kY="90" z="2"/></b></mov>
         <mov name="idle" dr="2"><b name="arm"><f/></b></mov>
         <mov name="still" dr="1"><b name="arm"><f/></b></mov></animation>)");

// Compares only the translation of a transform, to within 0.01.
MATCHER_P2(IsAt, x, y, "") { return Point(arg.tx, arg.ty).isNear(Point(x, y), 0.01f); }

class Playback : public testing::Test {
protected:
    // Each event is noted as its name, a space and the movement, for example "start swing".
    void SetUp() override {
        for (const char* event : {sp::START, sp::COMPLETE, sp::LOOP_COMPLETE}) {
            animation->addObserver(
                {listener, [this](sp::Armature*, const std::string& name,
                                  const std::string& movement) { events.push_back(name + " " + movement); }},
                event);
        }
    }

    // Members are initialised in the order of declaration, so the armature has to come before the
    // animation and the bones taken from it.
    sp::Armature* armature = armatureOf(kArm);
    sp::Animation* animation = armature->getAnimation();
    sp::Bone *arm = armature->getBone("arm"), *hand = armature->getBone("hand");
    engine::Object* listener = engine::construct<engine::Object>();
    std::vector<std::string> events;
};

TEST_F(Playback, BonesFollowTheBakedFramesAndChildrenInheritNoScale) {
    animation->play("swing");
    armature->update(0.15f);  // the second frame: a third of the way, turned by 30 degrees
    EXPECT_THAT(arm->getTransform(), IsAt(10, 10));
    // The hand lies 20 along an arm at (10, 10) turned 30 degrees clockwise: 10 + 17.32 across and
    // 10 - 10 up.
    EXPECT_THAT(hand->getTransform(), IsAt(27.32, 0));
    // The arm has its own scale of 2, so a is 2 * cos 30; the hand has plain cos 30, without the
    // parent's scale.
    EXPECT_NEAR(arm->getTransform().a, 1.732, 0.001);
    EXPECT_NEAR(hand->getTransform().a, 0.866, 0.001);
    EXPECT_EQ(shownBy(armature, "arm")->getOpacity(), 170);
    // Green is a third of the way from 255 to 127, and blue a third of the way from 255 to 100.
    EXPECT_EQ(shownBy(armature, "arm")->getColor(), (engine::Color3B{255, 212, 203}));
    EXPECT_GT(shownBy(armature, "arm")->getZOrder(), shownBy(armature, "hand")->getZOrder());

    armature->update(1);  // holds the last frame; an absent blue offset is 100
    EXPECT_THAT(hand->getTransform(), IsAt(30, -10));
    EXPECT_EQ(arm->getDisplayManager()->getCurrentDisplayIndex(), 1);
    EXPECT_EQ(shownBy(armature, "arm")->getColor(), (engine::Color3B{255, 127, 100}));
    EXPECT_LT(shownBy(armature, "arm")->getZOrder(), shownBy(armature, "hand")->getZOrder());

    animation->play("idle");
    armature->update(0.05f);
    // The idle movement has no track for the hand, so its slot is emptied. The arm's frame has no
    // colour, so the fade is undone.
    EXPECT_EQ(shownBy(armature, "hand"), nullptr);
    EXPECT_EQ(shownBy(armature, "arm")->getOpacity(), 255);
}

TEST_F(Playback, OffsetsAddAndTintsMultiply) {
    arm->setScale(0.5f);
    arm->setPosition(1, 2);
    armature->setOpacity(51);
    animation->play("swing");
    armature->update(0.15f);
    // The bone's own position is added to the frame's (10, 10).
    EXPECT_THAT(arm->getTransform(), IsAt(11, 12));
    // Scale is added as well, not multiplied: 2 from the frame and 0.5 set by code.
    EXPECT_FLOAT_EQ(arm->getCombinedData()->scaleX, 2.5f);
    // Opacity multiplies: 170 * 51 / 255 = 34.
    EXPECT_EQ(shownBy(armature, "arm")->getOpacity(), 34);
    arm->setRotation(90);
    // Rotation is set in degrees but read back in radians.
    EXPECT_NEAR(arm->getRotation(), 1.5708, 1e-4);
}

TEST_F(Playback, EventsComeInOrderAndOnlyForceRestarts) {
    engine::EventCenter::shared()->addObserver(
        {listener, [&](engine::Object* key) { events.push_back(static_cast<engine::String*>(key)->getValue()); }},
        "play_animation");
    animation->playByIndex(0);
    armature->update(0.39f);
    // The movement lasts 0.4 seconds, so no completion has come yet. The second entry is from the
    // event centre, whose key joins the skeleton's name and the movement's.
    EXPECT_THAT(events, ElementsAre("start swing", "s_swing"));
    engine::EventCenter::shared()->removeAllObservers(listener);
    events.clear();

    // Passes 0.4 and completes; the long update after it must not complete a second time.
    armature->update(0.02f);
    armature->update(1);
    // This call and the next two add no event: the movement is still the current one, the name is
    // unknown, and index 3 lies past the three movements.
    animation->play("swing");
    animation->play("unknown");
    animation->playByIndex(3);
    animation->play("swing", -1, -1, true);
    animation->play("idle");
    armature->update(0.21f);
    armature->update(0.2f);
    animation->play("still");  // a single frame completes although it loops
    armature->update(0.11f);
    EXPECT_THAT(events, ElementsAre("complete swing", "start swing", "start idle", "loopComplete idle",
                                    "loopComplete idle", "start still", "complete still"));
}

TEST_F(Playback, SpeedPauseAndOverriddenLoop) {
    armature->setAnimationScale(0.5f);
    // The setter takes the duration factor and the getter gives the speed, so half the time reads
    // as 2.
    EXPECT_EQ(animation->getAnimationScale(), 2);
    // The third argument overrides the lp="0" of the file and makes the movement loop.
    animation->play("swing", -1, 1);
    animation->pause();
    // Time that passes during a pause is lost, not caught up on resume.
    armature->update(5);
    animation->resume();
    armature->update(0.19f);
    // At double speed 0.19 counts as 0.38, in the last of four frames; another 0.02 makes 0.42 and
    // wraps to frame 0.
    EXPECT_EQ(arm->getTween()->getCurrentFrameIndex(), 3);
    armature->update(0.02f);
    EXPECT_EQ(arm->getTween()->getCurrentFrameIndex(), 0);
    EXPECT_THAT(events, ElementsAre("start swing", "loopComplete swing"));
    // The length is that of the file, untouched by the speed.
    EXPECT_FLOAT_EQ(animation->getMovementSeconds("swing"), 0.4f);
}

TEST_F(Playback, CodeCanChooseAndReplaceDisplays) {
    animation->play("idle");
    // The choice made by code must hold through the update, although the idle frame asks for the
    // first display.
    arm->changeDisplayByIndex(1, true);
    armature->update(0.05f);
    EXPECT_EQ(arm->getDisplayManager()->getCurrentDisplayIndex(), 1);

    auto* content = engine::Sprite::create();
    // The reference keeps the old display alive so that its parent can still be asked for after
    // the exchange.
    engine::RefPtr<engine::Node> replaced = shownBy(armature, "arm");
    arm->replaceDisplayAt(sp::SPContainer::around(content), 1);
    arm->setOpacity(100);
    arm->setPosition(7, 0);
    armature->update(0.05f);
    EXPECT_EQ(replaced->getParent(), nullptr);
    // What is set on the bone passes through the container to the node inside it.
    EXPECT_EQ(content->getDisplayedOpacity(), 100);
    EXPECT_THAT(content->nodeToWorldTransform(), IsAt(7, 0));
}

TEST(ArmatureEvents, AnArmatureMayRemoveItselfOnCompletion) {
    Stage stage;
    engine::WeakRef<sp::Armature> weak;
    {
        engine::AutoreleasePool pool;
        weak = stage.add(armatureOf(squareXml()));
        // The callback captures the weak reference, so the armature does not keep itself alive
        // through its own observer.
        weak->getAnimation()->addObserver({weak.get(), [&] { weak->removeFromParent(); }}, sp::COMPLETE);
        weak->getAnimation()->playByIndex(0);
    }
    // The movement lasts 0.5 seconds: it is unfinished at 0.45 and complete at 0.55. After the
    // pool has gone, leaving the stage gives up the last reference.
    stage.run(0.45);
    EXPECT_NE(weak.get(), nullptr);
    stage.run(0.1);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST(Curves, PassThroughTheirMiddle) {
    EXPECT_EQ(sp::bezierTo(0.5f, {0, 0}, {1, 2}, {2, 0}), Point(1, 1));
    EXPECT_EQ(sp::bezierTo(0.5f, {0, 0}, {0, 8}, {8, 8}, {8, 0}), Point(4, 6));
    // Half of the way from 0 to pi is a quarter turn, which is radius 2 straight above the centre
    // (1, 1).
    EXPECT_TRUE(sp::circleTo(0.5f, {1, 1}, 2, 0, engine::kPi).isNear({1, 3}, 1e-5f));
}

TEST(Baking, AnglesTakeTheShortWay) {
    auto* track = sp::MovementBoneData::create();
    for (float degrees : {170.f, -170.f}) {
        auto* key = sp::FrameData::create();
        key->skewX = engine::toRadians(degrees);
        key->setDuration(2);
        track->addFrameData(key);
    }
    track->fillFrameDatas();
    ASSERT_EQ(track->getFrameCount(), 4);
    // Two keys of duration 2 bake into four frames, and frame 1 is halfway between the keys. From
    // 170 to -170 the short way is 20 degrees through 180; plain interpolation would give 0.
    EXPECT_NEAR(engine::toDegrees(track->getFrameData(1)->skewX), 180, 0.01);
}

}  // namespace
