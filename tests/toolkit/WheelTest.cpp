#include "components/DLayerModal.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widget/ScrollView.h"
#include "tests/toolkit/Toolkit.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A list 400 x 300 at the bottom left, over content three times as tall, with a button inside it.
struct Wheel : Toolkit {
    Wheel() {
        list->setDirection(kScrollVertical);
        list->setContentSize({400, 900});
        list->setContentOffset(list->minContainerOffset());  // its top row shows
        list->addChild(button("row", {200, 750}));
    }

    // Turns the wheel by a drag of that many points upwards, over the middle of the list.
    void turn(float up) {
        TouchDispatcher::shared()->wheel({200, 150}, {0, up});
        stage.runFrames();
    }
    float offset() const { return list->getContentOffset().y; }

    ScrollView* list = add(ScrollView::create({400, 300}));
};

TEST_F(Wheel, MovesAListAsADragWouldAndStopsAtItsEnds) {
    turn(60);
    EXPECT_EQ(offset(), -540);
    turn(-200);
    EXPECT_EQ(offset(), -600) << "past the top";
    for (int i = 0; i < 12; ++i) turn(60);
    EXPECT_EQ(offset(), 0) << "past the bottom";
    EXPECT_TRUE(notes.empty()) << "the button in the list heard the wheel";
}

TEST_F(Wheel, GoesNowhereThatADragWouldNotReach) {
    add(button("in front", {200, 150}));
    turn(60);
    EXPECT_EQ(offset(), -600) << "under a button";

    root->removeAllChildren();
    add(list);
    auto* modal = DLayerModal::create();
    add(DLayer::create())->addChild(modal);
    turn(60);
    EXPECT_EQ(offset(), -600) << "under a modal layer";
    modal->setVisible(false);
    turn(60);
    EXPECT_EQ(offset(), -540) << "once the modal layer hides";

    stage.press({200, 150});
    turn(60);
    EXPECT_EQ(offset(), -540) << "while a finger is down";
    stage.release({200, 150});
    EXPECT_TRUE(notes.empty());
}

TEST_F(Wheel, TurnsASidewaysListSideways) {
    list->setDirection(kScrollHorizontal);
    list->setContentSize({1200, 300});
    list->setContentOffset({});
    turn(60);
    EXPECT_EQ(list->getContentOffset(), Point(-60, 0)) << "a turn towards the user moves on";
    turn(-600);
    EXPECT_EQ(list->getContentOffset(), Point());
}

}  // namespace
