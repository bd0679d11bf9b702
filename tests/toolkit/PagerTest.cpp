/*
 * Drives page views, page dots, tab views and slide views with simulated touches and checks which
 * page ends up in front. Each page carries a named button, and a tap on the spot where the buttons
 * lie adds the name of the visible one to notes. The order of names therefore records which page
 * was showing after each step. Pagers serves as the data source of its own views, and Tabs as the
 * delegate that can refuse a tab.
 */
#include "components/DPageDot.h"
#include "components/DPageView.h"
#include "components/DSlideView.h"
#include "components/DTabView.h"
#include "engine/base/EventCenter.h"
#include "tests/toolkit/Toolkit.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The source comes first, so that it outlives the stage and the pagers on it.
struct Pagers : DPageViewDataSource, Toolkit {
    Size cellSizeForTable(DPageView*) override { return {400, 400}; }
    Node* cellAtIndex(DPageView*, unsigned index) override { return pages.at(index); }
    unsigned numberOfCellsInTableView(DPageView*) override { return pages.size(); }

    template <class Pager>
    Pager* show() {
        // The pages must exist before reloadData(), since the pager asks this fixture for their
        // number and for each one by index.
        for (const char* name : {"a", "b", "c"}) {
            pages.push_back(Node::create());
            pages.back()->addChild(button(name, {200, 300}));
        }
        Pager* pager = add(Pager::create(this, {400, 400}));
        pager->reloadData();
        return pager;
    }

    std::vector<Node*> pages;
};

TEST_F(Pagers, TurnOnePageBeyondAFifth) {
    auto* pager = show<DPageView>();
    // 0.19 stays on "a" and 0.21 turns to "b". 0.95 turns a single page to "c", and 0.5 finds no
    // page after it. At rest the container holds just the page in front.
    for (float share : {0.19f, 0.21f, 0.95f, 0.5f}) {
        swipe(share);
        stage.tap({200, 300});
        EXPECT_EQ(pager->getContainer()->getChildrenCount(), 1u);
    }
    pages.resize(1);
    pager->reloadData();
    swipe(0.5f);
    stage.tap({200, 300});
    EXPECT_THAT(notes, ElementsAre("a", "b", "c", "c", "a"));
}

TEST_F(Pagers, FadeWithDistance) {
    show<DPageView>();
    stage.press({300, 100});
    stage.moveTo({100, 100});
    EXPECT_TRUE(pages[1]->isRunning());
    // The finger has moved 200 of 400, so both pages are half a page from the centre: 255 / 2, cut
    // to 127.
    for (int page : {0, 1}) EXPECT_EQ(pages[page]->getChildren().front()->getOpacity(), 127);
}

TEST_F(Pagers, ALoopWrapsAndTurnsByItselfTheWayItWasDragged) {
    auto* pager = show<DPageViewLoop>();
    pager->setAutoMove(true);
    // With three pages the loop counts from 3 to 5, and 3 shows the first page. Going back from 3
    // therefore wraps to 5.
    EXPECT_EQ(pager->getCurrentPage(), 3);
    swipe(-0.3f);
    EXPECT_EQ(pager->getCurrentPage(), 5);
    stage.run(3);
    // The last drag went backwards, so the automatic turn does too, from 5 to 4.
    EXPECT_EQ(pager->getCurrentPage(), 4);
    pager->setAutoMove(false);
    stage.run(4);
    // The long run above turned nothing, so two swipes lead from 4 to 5 and on to 3, the page of
    // "a".
    swipe(0.3f);
    swipe(0.3f);
    EXPECT_EQ(pager->getCurrentPage(), 3);
    stage.tap({200, 300});
    EXPECT_THAT(notes, ElementsAre("a"));
}

TEST_F(Toolkit, PageDotsFitTheirWidthAndIgnoreABadPage) {
    DPageDot* dots = add(DPageDot::create());
    dots->setPageSize(100);
    dots->setPages(5);
    // Pages 7 and -4 lie outside the five, so the mark stays where page 3 put it.
    for (int page : {3, 7, -4}) {
        dots->setCurrentPage(page);
        EXPECT_EQ(dots->getChildren().front()->getChildByTag(9999)->getPositionX(), 60);
    }
    dots->setPageSize(40);
    EXPECT_EQ(dots->getFixedMargin(), 12);
}

struct Tabs : Toolkit, DTabViewDelegate {
    Tabs() {
        test::providePicture("tab.png", 98, 55);
        EventCenter::shared()->addObserver({root, [this] { ++clicks; }}, "play sfx");
    }
    // Returning false here keeps the old page; the third tab is the refused one.
    bool SelectTabAtIndexBegin(DTabView*, unsigned index) override { return index != 2; }
    void SelectTabAtIndex(DTabView*, unsigned) override {}

    int clicks = 0;
};

TEST_F(Tabs, ATapChangesThePageUnlessRefusedOrDisabled) {
    DTabView* view = DTabView::create({0, 0, 640, 400});
    view->setDelegate(this);
    for (const char* name : {"a", "b", "refused", "disabled"}) {
        view->addTabWithImage(button(name, {100, 100}), "tab.png", "tab.png", "");
    }
    view->setTabEnable(false, 3);
    view->setTabEnable(false, 9);
    add(view);
    // Tabs are 100 apart above the pages, so each x hits the middle of one. The refused and the
    // disabled tab leave "b" in front, and index 9, which no tab has, changes nothing.
    for (float x : {50, 150, 250, 350}) {
        stage.tap({x, 430});
        stage.tap({100, 100});
    }
    view->selectedTab(9);
    EXPECT_THAT(notes, ElementsAre("a", "b", "b", "b"));
    EXPECT_EQ(view->getSelectedIndex(), 1u);
    EXPECT_EQ(clicks, 2);
    view->setTopMenuisLeftAlignment(false);
    // Four tabs take 400, so aligned to the right they start at 640 - 400 = 240.
    EXPECT_EQ(view->getTabMenuScrollView()->boundingBox(), Rect(240, 401, 400, 61));
}

TEST_F(Tabs, SlidesFollowSwipesTabsAndRemovals) {
    DSlideView* view = add(DSlideView::create({0, 400, 100, 60}, {0, 0, 400, 400}));
    std::vector<int> ids;
    for (int i = 0; i < 7; ++i) {
        ids.push_back(view->addSlideWithTab(button(std::to_string(i), {200, 300}), "tab.png", "tab.png", ""));
    }
    const auto tapSlide = [&] { stage.tap({200, 300}); };
    swipe(0.19f);
    tapSlide();
    swipe(0.21f);
    tapSlide();
    stage.tap({350, 430});
    tapSlide();
    // Swipes change the tab silently; the one sound comes from the tap on the fourth tab.
    EXPECT_EQ(clicks, 1);

    view->selectedTab(99, false);
    // An index past the end selects the last slide. Seven tabs take 700, so the strip scrolls by
    // 700 - 400 = 300 to show it.
    EXPECT_EQ(view->getTabView()->getContentOffset().x, -300);
    EXPECT_TRUE(view->getMenuItem(ids[6])->isSelected());
    EXPECT_FALSE(view->getMenuItem(ids[3])->isSelected());
    swipe(0.5f);
    tapSlide();
    // Removing the slide in front brings up its neighbour "5". Removing the first one shifts the
    // rest but keeps "5" in front, and the id -1 removes nothing.
    for (int id : {ids[6], ids[0], -1}) {
        view->removeSlideByIdx(id);
        tapSlide();
    }
    EXPECT_THAT(notes, ElementsAre("0", "1", "3", "6", "5", "5", "5"));
}

}  // namespace
