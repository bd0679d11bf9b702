#include "engine/widget/EditBox.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(ControlButton, ReportsEachPhaseAndShowsItsState) {
    test::Stage stage;
    test::providePicture("up.png", 30, 30, {255, 0, 0, 255});
    test::providePicture("down.png", 30, 30, {0, 255, 0, 255});
    auto* button = stage.add(ControlButton::create(NineSlice::create("up.png")), {200, 200});
    button->setBackgroundSpriteForState(NineSlice::create("down.png"), kControlStateHighlighted);
    button->setTitleForState("Go");
    button->setPreferredSize({200, 60});
    button->setTouchEnabled(true);
    std::vector<unsigned> events;
    button->addTarget({button, [&](Control*, unsigned event) { events.push_back(event); }}, ~0u);

    stage.press({200, 200});
    EXPECT_THAT(stage.pixel(110, 200), test::looksLike(kGreen));
    EXPECT_EQ(button->getCurrentTitle(), "Go");
    stage.moveTo({400, 200});
    stage.moveTo({250, 200});
    stage.release({250, 200});
    EXPECT_THAT(stage.pixel(110, 200), test::looksLike(kRed));
    EXPECT_EQ(button->getScale(), 1);
    button->setEnabled(false);
    stage.tap(button);
    EXPECT_THAT(events, ElementsAre(kControlEventTouchDown, kControlEventTouchDragExit, kControlEventTouchDragEnter,
                                    kControlEventTouchUpInside));
}

TEST(EditBox, TakesTheDialogsTextWithinItsLimitAndHidesAPassword) {
    test::Stage stage;
    struct : EditBoxDelegate {
        void editBoxReturn(EditBox* box) override { returned = box->getText(); }
        std::string returned;
    } delegate;
    std::vector<std::string> opened;
    TextInput::setOpener([&](const TextRequest& request) { opened.push_back(request.text); });
    {
        AutoreleasePool pool;
        auto* box = stage.add(EditBox::create({300, 40}, NineSlice::create()), {200, 200});
        box->setTouchEnabled(true);
        box->setDelegate(&delegate);
        box->setMaxLength(3);
        box->setInputFlag(kEditBoxInputFlagPassword);
        stage.tap(box);
        TextInput::finish("火山abc");
        EXPECT_EQ(dynamic_cast<TtfLabel*>(box->getChildren().back())->getString(), "●●●");
        stage.tap(box);
        box->removeFromParent();
    }
    TextInput::finish("too late");
    EXPECT_EQ(delegate.returned, "火山a");
    EXPECT_THAT(opened, ElementsAre("", "火山a"));
}

}  // namespace
