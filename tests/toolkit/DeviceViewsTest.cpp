/*
 * Checks the widgets that rely on the device: edit box, text field, web view and video player. The
 * fixture plays the device itself, so what a widget asks for lands in its members, and the
 * host::native functions then send the device's answers back. Device calls and delegate calls
 * share one list, which lets a test check their order across both. Expected places are in frame
 * pixels, worked out from the scale and bars that the constructor sets up.
 */
#include "components/DEditBox.h"
#include "components/MyTextFieldTTF.h"
#include "components/VideoPlayer.h"
#include "components/WebView.h"
#include "engine/render/View.h"
#include "engine/widget/Label.h"
#include "engine/widget/NineSlice.h"
#include "host/Device.h"
#include "host/Native.h"
#include "tests/core/Scripts.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class DeviceViews : public testing::Test, public host::Device, public DEditBoxDelegate, public VideoPlayerDelegate {
protected:
    // 1.5 pixels to a point, between bars of 40.
    DeviceViews() {
        // The Stage member is built before this body and resets the shared view, so the sizes must
        // be set here. A width of 960 for 640 points gives the scale 1.5; the height takes 960 ×
        // 1.5 = 1440 of 1520 pixels, which leaves 40 at each end.
        View::shared().setDesignResolutionSize({640, 960}, FitPolicy::kFixedWidth);
        View::shared().setFrameSize({960, 1520});
    }

    // Keeps the latest request only.
    void showTextDialog(const host::TextDialogRequest& request) override { dialog = request; }
    void showWebView(host::ViewRect place, bool) override { webPlace = place; }
    void loadWebPage(const std::string& url) override { calls.push_back(url); }
    void stopVideo() override { calls.push_back("stop"); }

    void editBoxEditingDidBegin(DEditBox*) override { calls.push_back("begin"); }
    void editBoxTextChanged(DEditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editBoxEditingDidEnd(DEditBox*) override { calls.push_back("end"); }
    void editBoxReturn(DEditBox*) override { calls.push_back("return"); }
    void playEnd() override { calls.push_back("video over"); }

    DEditBox* addBox() {
        auto* box = stage.add(DEditBox::create({200, 60}, NineSlice::create()));
        // With a zero anchor the position is the lower left corner, so the box spans (100, 300) to
        // (300, 360) and the point used by tapBox lies inside it.
        box->setAnchorPoint({});
        box->setPosition(100, 300);
        box->setDelegate(this);
        box->setTouchEnabled(true);
        box->setPlaceHolder("Name");
        return box;
    }

    void tapBox() {
        for (auto phase : {host::native::TouchPhase::kBegan, host::native::TouchPhase::kEnded}) {
            // The device reports touches in frame pixels, hence the conversion from world points.
            host::native::touch(phase, 0, View::shared().worldToFrame({150, 320}));
        }
    }

    // Joins the text of the visible labels directly below the node. A hidden label adds nothing,
    // so the result tells text and placeholder apart.
    static std::string shownIn(Node* box) {
        std::string shown;
        for (Node* child : box->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child); label && label->isVisible()) shown += label->getString();
        }
        return shown;
    }

    test::Stage stage;
    host::TextDialogRequest dialog;
    host::ViewRect webPlace;
    std::vector<std::string> calls;
};

TEST_F(DeviceViews, AnEditBoxHandsItsTextToTheDialogAndBack) {
    DEditBox* box = addBox();
    box->registerScriptEditBoxHandler(test::handler("function(event) heard = (heard or '') .. event .. ' ' end"));
    box->setText("火山");
    box->setInputFlag(kEditBoxInputFlagPassword);
    // One dot for each character, not each byte: the two characters take six bytes in UTF-8.
    EXPECT_EQ(shownIn(box), "●●");

    tapBox();
    EXPECT_EQ(dialog.text, "火山");
    // The left edge is 100 × 1.5 = 150, and the top edge (300 + 60) × 1.5 + 40 = 580, counted from
    // the bottom. The size 200 x 60 becomes 300 x 90.
    EXPECT_EQ(dialog.place, (host::ViewRect{150, 580, 300, 90}));
    EXPECT_EQ(dialog.fontSize, 72);
    // A box without a limit reports 0 itself but sends -1 to the dialog.
    EXPECT_EQ(dialog.maxLength, -1);
    EXPECT_EQ(box->getMaxLength(), 0);

    // While the dialog shows the text, the box must not show it too; the result brings it back.
    host::native::hideEditedText();
    EXPECT_EQ(shownIn(box), "");
    host::native::finishTextDialog("abc");
    EXPECT_EQ(shownIn(box), "●●●");
    EXPECT_THAT(calls, ElementsAre("begin", "changed abc", "end", "return"));
    EXPECT_EQ(test::evaluate("heard"), "began changed ended return ");

    // An empty result brings the placeholder back, and as plain text in spite of the password
    // flag.
    host::native::finishTextDialog("");
    EXPECT_EQ(shownIn(box), "Name");
}

TEST_F(DeviceViews, ATextFieldOpensTheDialogWhenAskedAndKeepsItsOwnPlace) {
    MyTextFieldTTF* field =
        MyTextFieldTTF::textFieldWithPlaceHolder("Say something", {300, 80}, TextAlignment::kLeft, "Arial", 36.9f);
    ASSERT_TRUE(field);
    stage.add(field);
    field->setDelegate(this);
    EXPECT_EQ(shownIn(field), "Say something");
    Node* container = stage.add(Node::create());
    // Setting a container has no effect: the getter still gives null.
    field->setDEditBoxContainer(container);
    EXPECT_EQ(field->getDEditBoxContainer(), nullptr);

    field->setString("黎明 [3]");
    EXPECT_TRUE(field->attachWithIME());
    EXPECT_EQ(dialog.text, "黎明 [3]");
    EXPECT_EQ(dialog.maxLength, MyTextFieldTTF::kMaxLength);
    // The fraction of the font size is dropped first; 36.9 × 1.5 would give 55.
    EXPECT_EQ(dialog.fontSize, 54);  // 36 points at 1.5 pixels each
    host::native::hideEditedText();
    host::native::finishTextDialog("dusk");
    EXPECT_EQ(field->getString(), "dusk");
    EXPECT_THAT(calls, ElementsAre("begin", "changed dusk", "end", "return"));
}

TEST_F(DeviceViews, AResultForADestroyedBoxIsDropped) {
    {
        // The pool holds the box's last reference once it has left its parent, so the box is
        // destroyed at the end of this block, before the dialog answers.
        AutoreleasePool pool;
        DEditBox* box = addBox();
        tapBox();
        box->removeFromParent();
    }
    host::native::hideEditedText();
    host::native::finishTextDialog("late");
    // The late text must cause no change, end or return.
    EXPECT_THAT(calls, ElementsAre("begin"));
}

TEST_F(DeviceViews, AWebViewLiesAtItsNodesAnchorUnscaled) {
    Node* node = stage.add(Node::create(), {100, 50});
    node->setContentSize({300, 200});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScale(2);
    WebView::create()->showWebView("http://page", node, true);
    // The node's position is where its anchor lies: 100 × 1.5 = 150 and 50 × 1.5 + 40 = 115. The
    // size is 300 × 1.5 by 200 × 1.5, so the node's scale of 2 doesn't count.
    EXPECT_EQ(webPlace, (host::ViewRect{150, 115, 450, 300}));
    EXPECT_THAT(calls, ElementsAre("http://page"));
}

TEST_F(DeviceViews, EveryLivingPlayerHearsOfTheEnd) {
    {
        AutoreleasePool pool;
        // Only the pool keeps these players alive, so both hear the first finishVideo and are gone
        // before the second, which must add no further report.
        for (int count = 0; count < 2; ++count) VideoPlayer::create()->setDelegate(this);
        host::native::finishVideo();
    }
    host::native::finishVideo();
    EXPECT_THAT(calls, ElementsAre("video over", "video over", "stop", "stop"));
}

}  // namespace
