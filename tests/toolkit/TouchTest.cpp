/*
 * Checks which node gets a touch when buttons, layers, modal layers and dragging views overlap or
 * leave the stage, and how observers and number actions end. Buttons from the toolkit add their
 * names to `notes`, so the list shows both who heard a tap and in what order. Nodes added later
 * lie in front of earlier ones unless their z order says otherwise.
 */
#include "components/DDraggingView.h"
#include "components/DLayerModal.h"
#include "components/NumberAction.h"
#include "tests/toolkit/Toolkit.h"

using namespace engine;
using testing::ElementsAre;

namespace {

const EventName kNews{"news"};

using Touches = Toolkit;

TEST_F(Touches, OnlyTheTopmostButtonHearsATap) {
    for (const char* name : {"below", "above"}) {
        auto* layer = DLayer::create();
        Menu* menu = button(name, {100, 100});
        menu->setTouchEnabled(true);  // entering switches this off again
        layer->addChild(menu);
        // The tag is the first letter of the name, by which the test finds the layer again.
        root->addChild(layer, 0, name[0]);
    }
    stage.tap({100, 100});
    root->getChildByTag('b')->setZOrder(1);
    stage.tap({100, 100});
    root->getChildByTag('b')->setVisible(false);
    stage.tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("above", "below", "above"));
}

TEST_F(Touches, ADraggingViewTakesOverBeyondTenPoints) {
    auto* view = add(DDraggingView::create());
    view->addChild(button("button", {100, 100}));
    // Ten points on each axis are not enough, although the straight distance is 14, so the button
    // is still clicked.
    stage.drag({100, 100}, {110, 90});
    EXPECT_EQ(view->getPosition(), Point());
    stage.press({100, 100});
    stage.moveTo({111, 100});
    stage.moveTo({105, 100});
    stage.release({105, 100});
    // Once 11 points have set the view moving, it follows the whole way from the press: 105 - 100
    // = 5. The button gets no second click.
    EXPECT_EQ(view->getPosition(), Point(5, 0));
    EXPECT_THAT(notes, ElementsAre("button"));
}

TEST_F(Touches, ASecondFingerIsIgnored) {
    add(button("first", {100, 100}));
    add(button("second", {300, 100}));
    stage.press({100, 100}, 0);
    // The second button must not hear this finger even though the finger is pressed and released
    // right on it.
    stage.press({300, 100}, 1);
    stage.release({300, 100}, 1);
    EXPECT_TRUE(notes.empty());
    stage.release({100, 100}, 0);
    EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_F(Touches, AModalLayerSwallowsOnlyWhileOnStageAndVisible) {
    add(button("screen", {100, 100}));
    auto* modal = DLayerModal::create();
    modal->addChild(button("modal", {300, 100}));
    stage.tap({100, 100});
    add(DLayer::create())->addChild(modal);
    // Does not stop the modal layer from swallowing the next tap, nor its own button from hearing
    // one.
    modal->setTouchEnabled(false);
    stage.tap({100, 100});
    stage.tap({300, 100});
    modal->setVisible(false);
    stage.tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("screen", "modal", "screen"));
}

TEST_F(Touches, AnEmptyLayerClaimsOnlyWhenAskedTo) {
    add(button("button", {100, 100}));
    auto* cover = add(DLayer::create());
    cover->setContentSize({100, 200});
    stage.tap({80, 100});
    cover->setDTouchEnabled(true);
    stage.tap({80, 100});
    stage.tap({120, 100});
    // Without a size the layer claims this point too, though it lay outside the former width of
    // 100. The two notes come from the taps before.
    cover->setContentSize({});
    stage.tap({120, 100});
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(Touches, AScreenTakenAwayMidTouchFiresNothingAndComesBackClean) {
    add(button("below", {300, 100}));
    auto* screen = add(DLayer::create());
    screen->addChild(button("screen", {100, 100}));
    stage.press({100, 100});
    screen->removeFromParent(false);
    // The button that was pressed is gone and must not fire. The two taps below show that the
    // broken touch blocks neither other buttons nor this one.
    stage.release({100, 100});
    add(screen);
    stage.tap({300, 100});
    stage.tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("below", "screen"));
}

TEST_F(Touches, ObservingEndsWithTheStage) {
    struct Screen : DLayer {
        void onEnter() override {
            DLayer::onEnter();
            observe(globalEvents(), kNews, &Screen::hear);
        }
        void hear() { ++heard; }
        int heard = 0;
    };
    auto* screen = add(make<Screen>());
    globalEvents()->postNotification(kNews);
    screen->removeFromParent();
    globalEvents()->postNotification(kNews);
    add(screen);
    globalEvents()->postNotification(kNews);
    EXPECT_EQ(screen->heard, 2);
}

TEST_F(Toolkit, CountingActionsEndExactly) {
    float up = -1, down = -1;
    root->runAction(NumberTo::create(1, 0.1f, 35, {root, [&](float value) { up = value; }}));
    root->runAction(NumberBy::create(2, 10, -4, {root, [&](float value) { down = value; }}));
    // The first frame starts the actions at time 0 and 60 more make one second. The first action
    // must then give exactly 35, without rounding error, and the second is halfway: 10 - 4 / 2 =
    // 8.
    stage.runFrames(61);
    EXPECT_EQ(up, 35);
    EXPECT_NEAR(down, 8, 0.001);
}

}  // namespace
