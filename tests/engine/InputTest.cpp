/*
 * Plays touches, drags and the back key on a test stage and checks who hears them and in which
 * order. Listener layers note what reaches them in one shared list, menu items note their names
 * there too, and a test compares the list with the sequence it expects. The fixture empties the
 * list as each test starts, so no test sees another's events. What is drawn is checked by reading
 * single pixels.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/Menu.h"
#include "engine/widget/Sprite.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::vector<std::string> heard;

struct Listener : Layer {
    Listener(std::string name, int priority, bool swallows) : name(std::move(name)), swallows(swallows) {
        setTouchPriority(priority);
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    void registerWithTouchDispatcher() override {
        TouchDispatcher::shared()->addTargetedDelegate(this, getTouchPriority(), swallows);
    }
    bool ccTouchBegan(Touch*) override {
        hear("began");
        return true;
    }
    void ccTouchEnded(Touch* touch) override { hear("ended " + std::to_string(touch->getID())); }
    void ccTouchCancelled(Touch*) override { hear("cancelled"); }
    void keyBackClicked() override { hear("back"); }
    void hear(const std::string& what) {
        // The hook runs before the event is noted and name is read after it, so a layer that its
        // own hook takes off the scene still gets its line in the list.
        if (then) then();
        heard.push_back(name + " " + what);
    }

    std::string name;
    bool swallows;
    std::function<void()> then;
};

struct Input : testing::Test {
    Input() { heard.clear(); }
    Listener* listen(const char* name, int priority, bool swallows) {
        AutoreleasePool pool;
        return stage.add(construct<Listener>(name, priority, swallows));
    }

    test::Stage stage;
};

// Lower numbers are asked first, and at 0 the later "new" comes before "old". Since "old" swallows
// the touch, "below" at 1 hears nothing.
TEST_F(Input, TouchesGoByPriorityThenLatestFirstUntilSwallowed) {
    listen("below", 1, false);
    listen("old", 0, true);
    listen("new", 0, false);
    listen("top", -5, false);
    stage.tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("top began", "new began", "old began", "top ended 0", "new ended 0", "old ended 0"));
}

TEST_F(Input, FingersAreToldApartAndALostEndCancels) {
    listen("a", 0, true);
    stage.press({1, 1}, 4);
    stage.press({2, 2}, 9);
    stage.release({1, 1}, 4);
    // Finger 4 is already up, so this second release is heard by nobody.
    stage.release({1, 1}, 4);
    // Finger 9 was never lifted, so its first touch is cancelled before the new one begins.
    stage.press({2, 2}, 9);
    EXPECT_THAT(heard, ElementsAre("a began", "a began", "a ended 4", "a cancelled", "a began"));
}

TEST_F(Input, DelegatesMayBeRemovedMidWalk) {
    for (auto event :
         {+[] { KeypadDispatcher::shared()->dispatchBack(); }, +[] { TouchDispatcher::shared()->touchBegan(0, {}); }}) {
        listen("first", 0, false)->then = [this] { stage.scene()->removeAllChildren(); };
        listen("second", 1, false);
        event();
    }
    // The layer that took this touch has left the scene, so no "ended" follows.
    stage.release({});
    EXPECT_THAT(heard, ElementsAre("first back", "first began"));
}

TEST_F(Input, AMenuFiresTheItemUnderTheLiftedFinger) {
    test::providePicture("up.png", 100, 100, {255, 0, 0, 255});
    test::providePicture("down.png", 100, 100, {0, 255, 0, 255});
    auto item = [&](const char* name, float x) {
        auto* made = MenuItemImage::create("up.png", "down.png", {stage.scene(), [name] { heard.push_back(name); }});
        made->setPosition(x, 100);
        return made;
    };
    MenuItem* right = item("right", 300);
    // "covered" and "left" lie at the same place, and the later one gets the touch.
    Menu* menu = stage.add(Menu::create({item("covered", 100), item("left", 100), right}));
    menu->setTouchEnabled(true);

    stage.press({100, 100});
    EXPECT_THAT(stage.pixel(100, 100), test::looksLike(kGreen));
    stage.release({100, 100});
    EXPECT_THAT(stage.pixel(100, 100), test::looksLike(kRed));
    stage.drag({100, 100}, {100, 400});
    // What counts is where the finger lifts: pressed on "left", this drag fires "right".
    stage.drag({100, 100}, {300, 100});
    right->setEnabled(false);
    stage.tap(right);
    menu->setVisible(false);
    stage.tap({100, 100});
    EXPECT_THAT(heard, ElementsAre("left", "right"));
}

TEST_F(Input, ColourLayersFillTheirRectangle) {
    stage.add(LayerGradient::create({255, 0, 0, 255}, {0, 0, 255, 255}));
    stage.add(LayerColor::create({0, 255, 0, 128}, 100, 100));
    EXPECT_THAT(stage.pixel(300, 958), test::looksLike(kRed));
    // Green at 128 of 255 over the blue lower end leaves 127 of the blue.
    EXPECT_THAT(stage.pixel(50, 1), test::looksLike({0, 128, 127}));
}

}  // namespace
