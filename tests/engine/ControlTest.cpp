/*
 * Drives a button and several edit boxes through a simulated stage and checks what the user would
 * see and what the program is told. Touches go in through the stage; results come back as pixels,
 * control events, label strings and delegate calls. The tests play the platform's text dialog
 * themselves: an opener set on TextInput receives the request, and edit and finish stand for
 * typing and closing. That opener is shared by the whole program, so each test that taps a box
 * sets its own first.
 */
#include "engine/base/Text.h"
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
    // The mask has each bit set, so an event that should not be sent would also land in the list
    // and break the exact match at the end.
    button->addTarget({button, [&](Control*, unsigned event) { events.push_back(event); }}, ~0u);

    stage.press({200, 200});
    // The button is 200 wide around x = 200, so it covers 100 to 300. The point 110 lies on the
    // picture but well away from the title in the middle; 400 below is outside and 250 inside
    // again.
    EXPECT_THAT(stage.pixel(110, 200), test::looksLike(kGreen));
    EXPECT_EQ(button->getCurrentTitle(), "Go");
    stage.moveTo({400, 200});
    stage.moveTo({250, 200});
    stage.release({250, 200});
    EXPECT_THAT(stage.pixel(110, 200), test::looksLike(kRed));
    EXPECT_EQ(button->getScale(), 1);
    button->setEnabled(false);
    // A disabled button must stay silent: the list checked next still ends with the release from
    // before.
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
        // The limit counts characters, not bytes: of the five in "火山abc" the first three stay,
        // "火山a", which take 7 bytes in UTF-8.
        box->setMaxLength(3);
        box->setInputFlag(kEditBoxInputFlagPassword);
        stage.tap(box);
        TextInput::finish("火山abc");
        EXPECT_EQ(dynamic_cast<TtfLabel*>(box->getChildren().back())->getString(), "●●●");
        stage.tap(box);
        // The box leaves the stage with its second dialog open, and the pool then drains. The late
        // result must reach neither the box nor the delegate, whose text stays as it was.
        box->removeFromParent();
    }
    TextInput::finish("too late");
    EXPECT_EQ(delegate.returned, "火山a");
    // The second dialog opens with the real text, so the dots are only what the label shows.
    EXPECT_THAT(opened, ElementsAre("", "火山a"));
}

// While its dialog is open the box can be asked what is typed so far; once it closes, by its result or with the box,
// there is nothing typed to tell.
TEST(EditBox, TellsWhatIsTypedWhileItsDialogIsOpen) {
    test::Stage stage;
    TextInput::setOpener([](const TextRequest&) {});
    AutoreleasePool pool;
    auto* box = stage.add(EditBox::create({300, 40}, NineSlice::create()), {200, 200});
    auto* other = stage.add(EditBox::create({300, 40}, NineSlice::create()), {200, 300});
    box->setTouchEnabled(true);
    stage.tap(box);
    EXPECT_EQ(TextInput::typed(box), nullptr) << "a platform that tells only the result";
    TextInput::edit("Torch");
    ASSERT_NE(TextInput::typed(box), nullptr);
    EXPECT_EQ(*TextInput::typed(box), "Torch");
    EXPECT_EQ(TextInput::typed(other), nullptr);
    TextInput::finish("Torches");
    EXPECT_EQ(TextInput::typed(box), nullptr);
    EXPECT_EQ(box->getText(), "Torches");
    stage.tap(box);
    TextInput::edit("Rope");
    box->removeFromParent();
    EXPECT_EQ(TextInput::typed(box), nullptr);
}

// A pasted text is cut to the box with an ellipsis, in work that grows with its length: the label lays out the whole
// text once and what it shows once.
TEST(EditBox, CutsALongTextInLinearWork) {
    test::Stage stage;
    AutoreleasePool pool;
    auto* box = stage.add(EditBox::create({300, 40}, NineSlice::create()), {200, 200});
    auto* label = dynamic_cast<TtfLabel*>(box->getChildren().back());
    for (std::size_t length : {10u, 1000u, 10000u}) {
        std::u32string letters;
        for (std::size_t at = 0; at < length; ++at) letters += U"Wi 火"[at % 4];
        const std::string text = encodeUtf8(letters);
        const std::uint64_t before = TtfLabel::laidOutCharacters();
        box->setText(text);
        // For 10000 characters at most 10100 may be laid out: the whole once, and 100 spare for
        // the part shown. Trying one cut after another would go far beyond that.
        EXPECT_LE(TtfLabel::laidOutCharacters() - before, length + 100) << length;
        EXPECT_EQ(box->getText(), text);
        const std::string shown = label->getString();
        EXPECT_LE(label->getContentSize().width, 290) << length;
        if (length == 10) {
            EXPECT_EQ(shown, text);
            continue;
        }
        // The longest start that fits: one letter more would not.
        ASSERT_TRUE(shown.ends_with("…")) << shown;
        // The ellipsis is one character but three bytes in UTF-8, hence the 3 taken off the end.
        const std::u32string start = decodeUtf8(shown.substr(0, shown.size() - 3));
        EXPECT_TRUE(letters.starts_with(start));
        // Setting the label directly goes round the box's own cutting, so the width of the longer
        // text can be measured.
        label->setString(encodeUtf8(letters.substr(0, start.size() + 1)) + "…");
        EXPECT_GT(label->getContentSize().width, 290) << length;
    }
}

}  // namespace
