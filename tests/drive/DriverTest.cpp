/*
 * Checks the scenario driver against small scenes that each test builds by hand. The fixture shows
 * a DRoot, addButton() fills it, and play() runs a piece of Lua against the session and returns
 * the failure's message, so tests match on its text. Buttons that are really hit write to `taps`.
 * Every play() makes a new Scenario but shares the one session, so popups, dialogs and scheduled
 * work carry over from one call to the next within a test. The last test needs no scene and feeds
 * HTML straight to host::readPage().
 */
#include "app/SceneManager.h"
#include "components/DEditBox.h"
#include "components/DLayerModal.h"
#include "components/DMessageBox.h"
#include "components/DPopup.h"
#include "components/DPopupLayer.h"
#include "components/DRoot.h"
#include "components/WebView.h"
#include "engine/base/Files.h"
#include "engine/base/Worker.h"
#include "engine/render/Image.h"
#include "engine/render/View.h"
#include "engine/scene/LayerColor.h"
#include "engine/widget/Menu.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"
#include "host/desktop/PageText.h"
#include "host/desktop/TextDialog.h"
#include "network/HttpClient.h"
#include "tests/support/Stage.h"
#include "tests/support/WebServer.h"
#include "tools/drive/Scenario.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Scenarios against a scene of the test's own.
class Driver : public testing::Test {
protected:
    Driver() {
        root = DRoot::create();
        SceneManager::mGoScene(root);
        session.runFrames();
    }

    // Records the button's text, not its name, so that buttons sharing a name can be told apart in
    // `taps`. Without a parent it goes on the root. The item is returned for tests that hide or
    // disable it.
    MenuItem* addButton(const std::string& name, const std::string& text, Point position, Node* parent = nullptr) {
        auto* item =
            MenuItemLabel::create(TtfLabel::create(text, "", 30), {root, [this, text] { taps.push_back(text); }});
        item->setName(name);
        item->setPosition(position);
        (parent ? parent : root)->addChild(Menu::createWithItem(item));
        return item;
    }

    // The failure's message; empty when the scenario passes.
    std::string play(const std::string& code) {
        // Only std::runtime_error becomes a message; any other exception passes through to the
        // test framework.
        try {
            drive::Scenario(session).play(code);
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    // Declared first, so it is constructed before the constructor's body uses it.
    drive::Session session;
    Node* root;
    std::vector<std::string> taps;
};

TEST_F(Driver, TapsByNameTextPlaceAndNeighbour) {
    // Both rows use the same button name, and Low is added first. A plain tap still takes High,
    // because matches are counted from the top.
    for (auto [text, y] : {std::pair{"Low", 100.f}, {"High", 800.f}}) {
        auto* row = Node::create();
        root->addChild(row);
        addButton("m_pClaim onClaim", text, {500, y}, row);
        auto* title = TtfLabel::create(std::string(text) + " gift", "", 20);
        title->setPosition(100, y);
        row->addChild(title);
    }
    // Either word of the name "m_pClaim onClaim" finds the button. A plain string must match a
    // text in full, hence no 'Hig', while `containing` accepts a part. `near` picks the button
    // beside the title "Low gift".
    EXPECT_EQ(play(R"(
        tap('onClaim') tap{'m_pClaim', index = 2} tap('High') tap(500, 100) tap{'onClaim', near = {containing = 'Low g'}}
        equal(count('onClaim'), 2) equal(text('m_pClaim'), 'High') equal(screen(), 'DRoot')
        assert(not shows('Hig') and tree():find('m_pClaim onClaim @500,800')))"),
              "");
    EXPECT_THAT(taps, ElementsAre("High", "Low", "High", "Low", "Low"));
}

TEST_F(Driver, SaysWhyATargetCannotBeTapped) {
    // Same place as the next button, which is added later and so lies on top and is named as the
    // cover.
    addButton("under", "Under", {100, 100});
    addButton("over", "Over and over", {100, 100});
    addButton("hidden", "Hidden", {300, 100})->setVisible(false);
    addButton("off", "Off", {300, 200})->setEnabled(false);
    addButton("away", "Away", {-300, 200});
    for (auto [target, reason] : {std::pair{"under", "covered by MenuItemLabel over"},
                                  {"hidden", "is hidden"},
                                  {"off", "is disabled"},
                                  {"away", "is out of view"},
                                  {"nothing", "is absent"}}) {
        EXPECT_THAT(play(fmt::format("\ntap('{}')", target)), AllOf(HasSubstr(reason), HasSubstr("scenario:2")));
    }

    auto* modal = DLayerModal::create();
    root->addChild(modal);
    EXPECT_THAT(play("tap('over')"), HasSubstr("covered by DLayerModal"));
    // The failed taps reached no button, not even the one that covered the target.
    EXPECT_THAT(taps, ElementsAre());

    // The modal goes away only a second later, so the next tap passes because tap() waits for its
    // target to come free.
    modal->scheduleOnce({modal, [modal] { modal->removeFromParent(); }}, 1);
    EXPECT_EQ(play("tap('over')"), "");
    EXPECT_THAT(taps, ElementsAre("Over and over"));
}

TEST_F(Driver, PrefersWhatIsInFrontOfAPopup) {
    addButton("onBuy", "Behind", {320, 900});
    auto* popups = DPopupLayer::create();
    root->addChild(popups);
    auto* popup = DPopup::create();
    popups->openPopup(popup);
    addButton("onBuy", "In front", {320, 300}, popup);
    // Two buttons answer to onBuy, and the one in the popup is taken. Asking for the other by its
    // text, as below, does not get past the popup.
    EXPECT_EQ(play("tap('onBuy')"), "");
    EXPECT_THAT(play("tap('Behind')"), AllOf(HasSubstr("covered by"), HasSubstr("DPopup")));

    DMessageBox::setContainer(root);
    DMessageBox::confirm("Really?", {root, [this] { taps.push_back("confirmed"); }});
    EXPECT_THAT(play("tap('onBuy')"), HasSubstr("covered by DMessageBox"));
    // `within` limits the search to the message box. Waiting for its text to go shows that the tap
    // closed it.
    EXPECT_EQ(play("tap{'onOk', within = 'DMessageBox'} waitUntil(function() return not shows('Really?') end)"), "");
    EXPECT_THAT(taps, ElementsAre("In front", "confirmed"));
}

TEST_F(Driver, FailsOnAFalseAssertAndOnALoggedError) {
    EXPECT_THAT(play("wait(1)\nassert(false, 'wrong')"), AllOf(HasSubstr("wrong"), HasSubstr("scenario:2")));

    // Scheduled without an interval, so it logs again while each of the following scenarios waits.
    root->schedule({root, [] { logError("no picture 17"); }});
    EXPECT_THAT(play("\n\nwait(1)"), AllOf(HasSubstr("no picture 17"), HasSubstr("scenario:3")));
    // A logged error fails the scenario even when the Lua code catches what wait() throws.
    EXPECT_THAT(play("pcall(wait, 1)"), HasSubstr("no picture 17"));
    // Allowing one error lets no other through. The argument is a Lua pattern: 'picture %d+'
    // matches "picture 17".
    EXPECT_THAT(play("allowError('no sound') wait(1)"), HasSubstr("no picture 17"));
    EXPECT_EQ(play("allowError('picture %d+') wait(1)"), "");
}

TEST_F(Driver, ControlsTheServerAndFailsOnAnUnknownRequest) {
    httpClient()->setURL("http://127.0.0.1:8642/s1");
    // server.next() sets the answer to the coming Well_draw, a name made of the two arguments of
    // request(). Advancing by 0 seconds only reads the server's clock. It moves with the
    // scenario's own waiting as well, so wait(5) and advance(100) make 105.
    EXPECT_EQ(play(R"(
        server.next('Well_draw', {body = {code = '0000', data = {left = 2}}})
        equal(request('Well', 'draw', {id = 7}).data.left, 2)
        equal(lastRequest('Well_draw').id, 7)

        local before = server.control('advance', {seconds = 0}).ts
        wait(5)
        server.advance(100)
        equal(server.control('advance', {seconds = 0}).ts - before, 105))"),
              "");
    EXPECT_THAT(play("request('Well', 'unheardOf')"), AllOf(HasSubstr("server: "), HasSubstr("Well_unheardOf")));
}

TEST_F(Driver, CountsWaitingForOtherWorkAsWaitedWhenItChecksTheServer) {
    auto worker = RefPtr<Worker>::adopt(new Worker);
    // Keeps the thread busy for 100 ms of real time. The scenario itself asks for no wait, so what
    // waitedSeconds() gains comes from the check at its end.
    worker->submit([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }, [] {});
    const double before = session.waitedSeconds();
    EXPECT_EQ(play("screen()"), "");  // its check for the server's faults waits for the work first
    EXPECT_GE(session.waitedSeconds() - before, 0.1);
}

TEST_F(Driver, AShotIsTheRealFrame) {
    root->addChild(LayerColor::create({0, 255, 0, 255}, 100, 100));
    std::string folder = test::scratchFolder() + "shots";
    setenv("TARV_SHOTS", folder.c_str(), 1);
    // A name that leads out of the shots folder is refused.
    EXPECT_THAT(play("shot('../frame')"), HasSubstr("no name"));
    ASSERT_EQ(play("shot('frame') equal(stats().drawCalls, 1)"), "");
    // Keeps later tests of this process from writing their shots to this folder.
    unsetenv("TARV_SHOTS");
    auto frame = Image::load(folder + "/frame.png");
    ASSERT_TRUE(frame);
    // Rows of the image count from the top, points of the scene from the bottom. In a frame 960
    // high, row 910 is 50 above the bottom, inside the green square; row 50 is far above it.
    EXPECT_EQ(frame->at(50, 910).rgb(), kGreen);
    EXPECT_EQ(frame->at(50, 50).rgb(), kBlack);
}

TEST_F(Driver, ReadsATextAgainstWhatItCovers) {
    // Spans heights 300 to 600, so the texts at 500 and 360 lie on it and the one at 850 lies on
    // black.
    auto* panel = LayerColor::create({60, 60, 70, 255}, 640, 300);
    panel->setPosition(0, 300);
    root->addChild(panel);
    auto addText = [&](const std::string& name, Color3B color, Point position) {
        TtfLabel* text = TtfLabel::create("Reads 1234", "", 30);
        text->setName(name);
        text->setColor(color);
        text->setPosition(position);
        root->addChild(text);
        return text;
    };
    // Two on the panel, read in one part of the frame, and one far above it in another; `index` counts from the top.
    addText("number", kWhite, {200, 500});
    TtfLabel* faint = addText("number", {74, 74, 84}, {200, 360});
    addText("number", {40, 40, 40}, {400, 850});
    session.settle();
    // From the top, reading 1 is the dark text at 850, 2 the white one at 500 and 3 the faint one
    // at 360. The outer two have nearly the colour behind them, so their contrast must stay under
    // 1.5.
    const std::string check = R"(
        local readings = readable("number")
        local function contrast(index) return ("%.2f"):format(readings[index].contrast) end
        assert(#readings == 3 and readings[1].opacity == 1 and readings[3].opacity == 1)
        assert(readings[1].contrast < 1.5, "the dark text over black reads at " .. contrast(1))
        assert(readings[2].contrast > 7, "the white text reads at " .. contrast(2))
        assert(readings[3].contrast < 1.5, "the faint text reads at " .. contrast(3))
    )";
    EXPECT_EQ(play(check), "");
    // A reading holds for its frame only.
    faint->setColor(kWhite);
    session.runFrames();
    EXPECT_THAT(play(check), HasSubstr("the faint text reads at "));
}

TEST_F(Driver, ShotsAreHeldToTheirFingerprints) {
    auto* panel = LayerColor::create({200, 120, 40, 255}, 200, 120);
    panel->setPosition(100, 400);
    root->addChild(panel);
    std::string file = test::scratchFolder() + "scenario.shots";
    using Rewrite = drive::Shots::Rewrite;
    // Like the fixture's play(), but holds the shots to the fingerprints in `file`, which has to
    // be set up before the code plays.
    auto playWith = [&](const std::string& code, Rewrite rewrite) {
        try {
            drive::Scenario scenario(session);
            scenario.fingerprintShots(file, rewrite);
            scenario.play(code);
            return std::string();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
    };
    EXPECT_THAT(playWith("shot('panel')", Rewrite::none), HasSubstr("\"panel\" has no fingerprint"));
    // There is no file yet, so this rewrite creates it with both shots.
    ASSERT_EQ(playWith("shot('panel') shot('again')", Rewrite::drifted), "");
    auto written = readFile(file);
    ASSERT_TRUE(written);
    EXPECT_THAT(*written, HasSubstr("\npanel 640x960\n"));

    EXPECT_EQ(playWith("shot('panel') shot('again')", Rewrite::none), "");
    EXPECT_THAT(playWith("shot('panel') shot('panel')", Rewrite::none), HasSubstr("two shots are named \"panel\""));
    // It works the other way round too: a fingerprint that no shot used up fails the scenario.
    EXPECT_THAT(playWith("shot('panel')", Rewrite::none), HasSubstr("no shot matched the fingerprint \"again\""));
    // Eight points to the side are enough.
    panel->setPosition(108, 400);
    EXPECT_THAT(playWith("shot('panel') shot('again')", Rewrite::none),
                AllOf(HasSubstr("\"panel\" drifted"), HasSubstr("scripts/shots")));
    panel->setPosition(100, 400);
    EXPECT_EQ(playWith("shot('panel') shot('again')", Rewrite::none), "");

    // A rewrite writes only what drifted: a frame within the tolerance keeps its fingerprint as it was.
    const std::optional<std::string> before = readFile(file);
    // So small a change stays within the tolerance, and the rewrite leaves the file identical to
    // the last byte.
    panel->setColor({217, 120, 40});  // a digit of red up by one
    ASSERT_EQ(playWith("shot('panel') shot('again')", Rewrite::drifted), "");
    EXPECT_EQ(readFile(file), before);
    panel->setPosition(108, 400);
    ASSERT_EQ(playWith("shot('panel') shot('again')", Rewrite::drifted), "");
    EXPECT_NE(readFile(file), before);
    EXPECT_EQ(playWith("shot('panel') shot('again')", Rewrite::none), "");
    // With colour and place restored, the rewrite yields the very file of before: a fingerprint
    // depends on the frame alone.
    panel->setColor({200, 120, 40});
    panel->setPosition(100, 400);
    ASSERT_EQ(playWith("shot('panel') shot('again')", Rewrite::drifted), "");
    EXPECT_EQ(readFile(file), before);

    // Each window size has fingerprints of its own. A shot held to nothing at a size gains none there but from a
    // rewrite of every shot; rewriting one size keeps the others'.
    View::shared().setFrameSize({720, 1280});
    // Nothing is held at this size yet, and the shots pass, whereas at 640x960 the very first shot
    // failed for want of a fingerprint.
    EXPECT_EQ(playWith("shot('panel') shot('again')", Rewrite::none), "");
    ASSERT_EQ(playWith("shot('panel')", Rewrite::drifted), "");
    EXPECT_EQ(readFile(file), before);
    ASSERT_EQ(playWith("shot('panel')", Rewrite::all), "");
    written = readFile(file);
    ASSERT_TRUE(written);
    EXPECT_THAT(*written,
                AllOf(HasSubstr("\npanel 640x960\n"), HasSubstr("\nagain 640x960\n"), HasSubstr("\npanel 720x1280\n")));
    // Now "panel" is held at this size, so a scenario that never shoots it fails, while "again" is
    // still held to nothing here.
    EXPECT_THAT(playWith("shot('again')", Rewrite::none),
                HasSubstr("no shot matched the fingerprint \"panel\" at 720x1280"));
    panel->setPosition(108, 400);
    EXPECT_THAT(playWith("shot('panel') shot('again')", Rewrite::none), HasSubstr("\"panel\" drifted"));
    panel->setPosition(100, 400);
    EXPECT_EQ(playWith("shot('panel') shot('again')", Rewrite::none), "");
    // The view is shared, so its size is put back for later tests. The fingerprints of 640x960
    // must have survived the rewrite of the other size.
    View::shared().setFrameSize({640, 960});
    EXPECT_EQ(playWith("shot('panel') shot('again')", Rewrite::none), "");
}

TEST_F(Driver, TheTextDialogEditsWithinTheBoxsLimits) {
    auto* box = DEditBox::create({300, 50}, NineSlice::create());
    box->setName("box");
    box->setPosition(320, 500);
    box->setMaxLength(4);
    root->addChild(box);
    EXPECT_THAT(play("enter('a')"), HasSubstr("no text dialog"));
    // The line break is dropped and the rest cut to 4 characters, not bytes: 火 takes three bytes
    // but counts as one. The last tap reopens the dialog for the steps that follow.
    EXPECT_EQ(play("tap('box') enter('火\\nwarden') equal(text('box'), '火war') tap('box')"), "");

    // The text that the dialog opens with is selected: the first typing replaces it, a caret key keeps it.
    using Key = host::TextDialog::Key;
    session.device().textDialog()->type("Bryn");
    // Tapping outside the dialog closes it and keeps what was typed.
    EXPECT_EQ(play("tap(5, 5) equal(text('box'), 'Bryn') tap('box')"), "");
    session.device().textDialog()->press(Key::kBackspace);
    EXPECT_EQ(play("tap(5, 5) equal(text('box'), '') tap('box') enter('火war') tap('box')"), "");
    // Fetched again because the dialog has been closed and reopened since the last use.
    host::TextDialog* dialog = session.device().textDialog();
    // From "火war": End and Backspace leave "火wa"; Home goes to the start, where Left and Backspace
    // change nothing; Delete takes 火; Right steps past the "w". Typing "é" there gives "wéa".
    for (Key key : {Key::kEnd, Key::kBackspace, Key::kHome, Key::kLeft, Key::kBackspace, Key::kDelete, Key::kRight})
        dialog->press(key);
    dialog->type("é");
    EXPECT_EQ(play("tap(5, 5) equal(text('box'), 'wéa') tap('box')"), "");

    // Typing replaces the selected text, but back() throws the change away, unlike a tap outside.
    session.device().textDialog()->type("x");
    EXPECT_EQ(play("back() equal(text('box'), 'wéa')"), "");
    // In numeric mode the letter is left out: '1a2' becomes '12'.
    box->setInputMode(kEditBoxInputModeNumeric);
    EXPECT_EQ(play("tap('box') enter('1a2') equal(text('box'), '12')"), "");
}

TEST_F(Driver, TheWebPanelShowsAPageAsText) {
    // Both answers carry the same body, so only the status 404 can bring up the text about a page
    // that could not be loaded.
    test::WebServer web([](const httplib::Request& request, httplib::Response& reply) {
        reply.status = request.path == "/news" ? 200 : 404;
        reply.set_content("<h1>News</h1><p>Beacon lit", "text/html");
    });
    RefPtr<WebView> view = WebView::create();
    view->showWebView(web.url() + "/news", 20, 20, 600, 400, false);
    EXPECT_EQ(play("waitFor('News') assert(shows('Beacon lit'))"), "");
    view->updateURL(web.url() + "/absent");
    EXPECT_EQ(play("waitFor('This page could not be loaded.')"), "");
    view->removeWebView();
    EXPECT_EQ(play("assert(not shows('host::WebPanel'))"), "");
}

// Title, style and comment vanish, and white space shrinks to one space. The true marks the
// heading. <b> stays within its paragraph, while <br/> and <li> start new ones. Numeric entities
// are decoded (&#33; is "!"), the unknown &bogus; and the lone & stay as written, and the
// unfinished "<" at the end is dropped.
TEST(PageText, KeepsWhatAReaderSees) {
    using host::Paragraph;
    EXPECT_THAT(
        host::readPage("<title>t</title><style>p{}</style><!-- <p>x --><H2 id=a>A &amp;\n  B</H2>"
                       "one <b>two</b><br/>&#x706b;&#33; &bogus; &<ul><li>item</ul><"),
        ElementsAre(Paragraph{"A & B", true}, Paragraph{"one two"}, Paragraph{"火! &bogus; &"}, Paragraph{"• item"}));
}

}  // namespace
