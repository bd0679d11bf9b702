/*
 * Drives message boxes, the busy layer, tips, list views and nested views with simulated taps,
 * drags and frames, and checks what the user would see or set off. Handlers append to the
 * fixture's notes, so one ordered list shows both which of them ran and which stayed silent. Most
 * expectations rest on layering: a button is added first, something is put over it, and a tap at
 * the button's place tells whether the cover lets touches through. Row and Banner are list cells
 * that count their own making, which shows whether a list reuses cells or builds new ones.
 */
#include "components/BaseTips.h"
#include "components/BusyLayer.h"
#include "components/DMessageBox.h"
#include "components/ListView.h"
#include "engine/base/EventCenter.h"
#include "tests/core/Scripts.h"
#include "tests/toolkit/Toolkit.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Searches depth first and tests the node before its children, so an outer match wins over an
// inner one. A part of the name is enough; null means that nothing below matched either.
Node* findNamed(Node* node, const std::string& name) {
    if (node->getName().find(name) != std::string::npos) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

struct MessageBoxes : Toolkit {
    MessageBoxes() {
        // The screen button goes in before the container of the boxes, so it lies beneath them and
        // a tap reaches it only when no box blocks.
        add(button("screen", {100, 100}));
        DMessageBox::setContainer(add(Node::create()));
    }
    // The answer cancels its own box again while it is still being handled. A box that could
    // answer twice would leave a second note for the same name.
    DMessageBox* ask(const std::string& name) {
        const auto answer = [this, name](MessageType type, DMessageBox* box) {
            notes.push_back(name + (type == kMessageTypeOk ? " ok" : " cancel"));
            box->onTouchCancel();  // as a back key in the same frame would
        };
        return DMessageBox::showMessageBox(name, {root, answer});
    }
};

TEST_F(MessageBoxes, TheTopmostAnswersOnceAndNothingBelowReacts) {
    DMessageBox *first = ask("first"), *second = ask("second");
    second->registerScriptTapHandler(test::handler("function(type) answers = (answers or '') .. type end"));
    EXPECT_THAT(textsIn(second), testing::Contains("second"));
    // Two boxes are open, so this tap on the screen button must leave no note. The same tap at the
    // end, with both gone, leaves "screen".
    stage.tap({100, 100});
    // Aims at the button of the lower box, but the upper one covers it and takes the tap, hence
    // "second ok". Once that box has gone, the next tap reaches the first.
    stage.tap(findNamed(first, "onOk"));
    stage.tap(findNamed(first, "onCancel"));
    stage.tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("second ok", "first cancel", "screen"));
    // The handler joins the types that it is given, so a second call would make the string longer
    // than one character.
    EXPECT_EQ(test::evaluate("answers"), "0");
}

TEST_F(MessageBoxes, AConfirmationActsOnlyOnOk) {
    for (std::string choice : {"onCancel", "onOk"}) {
        stage.tap(findNamed(DMessageBox::confirm("Sure?", {root, [&] { notes.push_back(choice); }}), choice));
    }
    EXPECT_THAT(notes, ElementsAre("onOk"));
}

TEST_F(MessageBoxes, FaultsAreLoggedAndABoxWithoutLayoutStillBlocks) {
    test::LoggedErrors errors;
    // The box's layout cannot be read, so it has no buttons to show. It must still swallow the tap
    // below and answer a cancel.
    test::provideFile("ui/ccb/common/messageBox.ccbi.varne", "damaged");
    DMessageBox* box = ask("blank");
    stage.tap({100, 100});
    box->onTouchCancel();
    DMessageBox::setContainer(nullptr);
    // With no container the caller still gets a box, so its pointer can be used, but the box hangs
    // in no tree.
    EXPECT_FALSE(ask("nowhere")->getParent());
    EXPECT_THAT(notes, ElementsAre("blank cancel"));
    EXPECT_TRUE(errors.mention("messageBox") && errors.mention("no container"));
}

TEST_F(MessageBoxes, TheBusyLayerCoversEvenThemUntilEveryWaitHasEnded) {
    BusyLayer* busy = add(BusyLayer::create());
    {
        test::LoggedErrors unmatched;
        // An end without a start must not count below zero. At -1, the two starts that follow
        // would reach only 1, and the first end would already uncover the box.
        busy->hideBusy();
    }
    busy->showBusy();
    busy->showBusy();
    Node* ok = findNamed(ask("box"), "onOk");
    busy->hideBusy();
    stage.tap(ok);
    // Two waits share one cover: the layer has a single child however often it was shown.
    EXPECT_EQ(busy->getChildrenCount(), 1u);
    EXPECT_TRUE(notes.empty());
    busy->hideBusy();
    stage.tap(ok);
    EXPECT_EQ(busy->getChildrenCount(), 0u);
    EXPECT_THAT(notes, ElementsAre("box ok"));
}

// A tip shows the first 300 characters of a longer text.
TEST_F(Toolkit, ATipOfAMegabyteShowsItsStart) {
    std::string text;
    for (int i = 0; i < 1 << 19; ++i) text += "\xc3\xa9";  // a megabyte of two-byte characters
    tips()->setParent(root);
    tips()->alert(text);
    ASSERT_THAT(textsIn(root), testing::SizeIs(1));
    // 300 characters of two bytes each are 600 bytes, so the cut falls between characters and not
    // within one.
    EXPECT_EQ(textsIn(root)[0], text.substr(0, 600) + "...");
}

TEST_F(Toolkit, TipsStackUpToThreeAndEndWithTheirParent) {
    add(button("screen", {320, 480}));
    auto* layer = add(DLayer::create());
    tips()->setParent(layer);
    // The empty text takes no place. Of the four others only three fit, so "d" pushes out "a".
    for (const char* text : {"a", "b", "", "c", "d"}) tips()->alert(text);
    EXPECT_THAT(textsIn(layer), ElementsAre("b", "c", "d"));
    // Tips lie over the button but take no touches from it.
    stage.tap({320, 480});
    EXPECT_THAT(notes, ElementsAre("screen"));

    // The tips go with their parent. After a new parent is set, only the new text may appear
    // there.
    layer->removeFromParent();
    tips()->setParent(root);
    tips()->error("e");
    EXPECT_THAT(textsIn(root), ElementsAre("e"));
    stage.run(2.6);
    EXPECT_TRUE(textsIn(root).empty());
}

// The message box's layout serves as a cell with a label and buttons.
struct Row : ListCell {
    void bind(LayoutBinder& layout) override {
        layout.member("m_msg", label);
        layout.menu("onOk", {this, [this] { label->setString("clicked"); }});
        // A layout that names a callback which nothing binds counts as faulty, so this one is
        // bound to no action.
        layout.menu("onCancel", nullptr);
        ++loaded;
    }
    // Static, so it runs on from test to test; a later test takes the difference from its starting
    // value.
    static inline int loaded = 0;
    RefPtr<Label> label;
};

TEST_F(Toolkit, AListReusesItsCellsKeepsItsPlaceAndSoundsItsButtons) {
    int sounds = 0;
    EventCenter::shared()->addObserver({root, [&] { ++sounds; }}, "play sfx");
    const auto fill = [](Row* row, unsigned index) { row->label->setString(std::to_string(index)); };
    auto* list = ListView<Row>::addTo(root, {640, 960}, "ui/ccb/common/messageBox", {root, fill});
    list->setOnTap({root, [&](Row*, unsigned index) { notes.push_back(std::to_string(index)); }});
    list->setCount(50);
    list->scrollToRow(20, true);
    stage.run(0.3);
    // Growing the list in place must not send it back to its start: row 20 is looked up right
    // after this.
    list->setCount(500);
    const Point ok = findNamed(list->cellAt(20), "onOk")->worldBoundingBox().center();

    // A drag that starts on a button moves the list by 30 and clicks nothing. The button is then
    // found 30 higher, where the next tap goes.
    stage.drag(ok, ok + Point(0, 30));
    EXPECT_EQ(list->cellAt(20)->label->getString(), "20");
    EXPECT_EQ(sounds, 0);
    stage.tap(ok + Point(0, 30));
    EXPECT_EQ(list->cellAt(20)->label->getString(), "clicked");
    EXPECT_EQ(sounds, 1);
    EXPECT_THAT(notes, ElementsAre("20"));
    // Two cells served the whole way from row 0 to row 20 and the reload with 500 rows.
    EXPECT_EQ(Row::loaded, 2);
}

// A row that builds itself, without a layout.
struct Banner : ListCell {
    bool init() {
        ++made;
        return ListCell::init();
    }
    static inline int made = 0;
    // Starts as no valid row, so a cell that was never filled cannot pass for row 0.
    unsigned row = kInvalidIndex;
};

TEST_F(Toolkit, AListOfTwoKindsMakesEachItsOwnWayAndReusesACellOnlyForItsKind) {
    const int loaded = Row::loaded;
    const auto banner = [](unsigned row) { return row % 5 == 0; };
    auto* list = ListView<ListCell>::addTo(
        root,
        [&](unsigned row) {
            return Size{640, banner(row) ? 100.f : 300.f};
        },
        [&](unsigned row) { return banner(row) ? 1u : 0u; });
    // Kinds are numbered in the order in which they are added: Row is 0 and Banner is 1, matching
    // what the kind function above returns.
    list->addKind<Row>("ui/ccb/common/messageBox",
                       {root, [](Row* row, unsigned index) { row->label->setString(std::to_string(index)); }});
    list->addKind<Banner>("", {root, [](Banner* cell, unsigned index) { cell->row = index; }});
    list->setCount(100);
    // Steps of 7 against a banner in every fifth row start the view at each place of the pattern
    // in turn: 0, 7, 14, 21 and 28 leave 0, 2, 4, 1 and 3.
    for (unsigned top = 0; top < 100; top += 7) {
        list->scrollToRow(top);
        for (unsigned index = top; ListCell* cell = list->cellAt(index); ++index) {
            if (banner(index)) {
                auto* shown = dynamic_cast<Banner*>(cell);
                ASSERT_TRUE(shown) << index;
                EXPECT_EQ(shown->row, index);
            } else {
                auto* shown = dynamic_cast<Row*>(cell);
                ASSERT_TRUE(shown) << index;
                EXPECT_EQ(shown->label->getString(), std::to_string(index));
            }
        }
    }
    // About as many of each as a view holds: four rows and two banners, and a few to spare.
    EXPECT_LE(Row::loaded - loaded, 6);
    EXPECT_LE(Banner::made, 4);
}

// A list may serve another table too, but takes only the cells that it made for its own: asked for another list's
// spare cell, or told of a tap on a cell that is none of its own, it makes its own cell or does nothing.
TEST_F(Toolkit, AListTakesOnlyTheCellsThatItMadeForItsOwn) {
    auto* list =
        ListView<Banner>::addTo(root, {640, 100}, "", {root, [](Banner* cell, unsigned row) { cell->row = row; }});
    int taps = 0;
    list->setOnTap({root, [&](Banner*, unsigned) { ++taps; }});
    list->setCount(3);
    auto* other = ListView<Row>::addTo(root, {640, 100}, "ui/ccb/common/messageBox", {root, [](Row*, unsigned) {}});
    other->setCount(3);
    // Holds the cell by reference, so that it outlives the emptying of its list and can be offered
    // to the wrong one below.
    RefPtr<TableViewCell> theirs = other->cellAt(0);
    ASSERT_TRUE(theirs);
    other->setCount(0);  // its cells are spare
    auto* made = dynamic_cast<Banner*>(list->getDataSource()->tableCellAtIndex(other, 2));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->row, 2u);
    list->getDelegate()->tableCellTouched(other, theirs);
    list->getDelegate()->tableCellTouched(list, construct<TableViewCell>());
    list->getDelegate()->tableCellTouched(list, nullptr);
    EXPECT_EQ(taps, 0);
    // Shows that the delegate does report a tap on a cell of its own, so the zero above comes from
    // refusal and not from a handler that never runs.
    list->getDelegate()->tableCellTouched(list, list->cellAt(1));
    EXPECT_EQ(taps, 1);
}

// A view cannot open itself, or what holds it, as its child: taking it from its place would take the screen away.
TEST_F(Toolkit, AViewOpensNothingThatHoldsIt) {
    auto* holder = add(engine::make<OnStage<Node>>());
    auto* view = engine::make<OnStage<Node>>();
    holder->addChild(view);
    auto* place = Node::create();
    view->addChild(place);
    // Tries the view itself, its parent and the root above that, each with a named place and with
    // the default one.
    for (Node* wild : {static_cast<Node*>(view), static_cast<Node*>(holder), static_cast<Node*>(root)}) {
        EXPECT_FALSE(view->openChild(wild, {.parent = place}));
        EXPECT_FALSE(view->openChild(wild));
    }
    EXPECT_EQ(view->getParent(), holder);
    EXPECT_EQ(holder->getParent(), root);
    // The place was added as a plain node and does not count here; only an opened child would.
    EXPECT_FALSE(view->hasChildren());
    EXPECT_TRUE(view->openChild(Node::create(), {.parent = place}));
}

}  // namespace
