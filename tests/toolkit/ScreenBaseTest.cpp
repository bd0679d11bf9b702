/*
 * Checks how screens, cells and popups follow events, records and server timers as they join and
 * leave the stage. The tests post events or advance the clock while a node is on stage, after
 * `removeFromParent(false)` has taken it off, and again once `add` has brought it back, then
 * compare counters kept by the node. What is set up once in `init` has to pause and resume, while
 * what is set up in `onEnter` has to end on leaving, or a return would add a second handler.
 */
#include "components/DPopup.h"
#include "model/Model.h"
#include "tests/toolkit/Toolkit.h"

using namespace engine;

namespace {

const EventName kNews{"news"};
const EventName kBadge{"badge"};
const EventName kChanged{"changed"};

struct Record : ValueObjcet {};

// Counts what it hears; it subscribes in `init`, before it is ever on stage.
struct Screen : DLayer {
    // The two subscriptions differ in what a missed event does: `hear` loses it, while `refresh`,
    // with `Refresh::now`, runs at once and then once more on the return to the stage.
    bool init() {
        observe(globalEvents(), kNews, &Screen::hear);
        observe(globalEvents(), kBadge, &Screen::refresh, Refresh::now);
        return DLayer::init();
    }
    void hear() { ++heard; }
    void refresh() { ++refreshed; }
    void show(Record* record) { shown.watch(record, kChanged, &Screen::refresh); }
    void tick(float) { ++ticks; }

    int heard = 0, refreshed = 0, ticks = 0;
    Watched<Record> shown{this};
};

using ScreenBase = Toolkit;

TEST_F(ScreenBase, WhatInitObservesPausesOffStage) {
    auto* screen = make<Screen>();
    EXPECT_EQ(screen->refreshed, 1);  // at once
    add(screen);
    globalEvents()->postNotification(kNews);
    screen->removeFromParent(false);
    globalEvents()->postNotification(kNews);
    globalEvents()->postNotification(kBadge);
    EXPECT_EQ(screen->refreshed, 1);
    add(screen);
    EXPECT_EQ(screen->refreshed, 2);  // catching up with what it missed
    // The `news` posted off stage is not made up for: the one before leaving and this one make 2.
    globalEvents()->postNotification(kNews);
    EXPECT_EQ(screen->heard, 2);
}

TEST_F(ScreenBase, AnotherRecordReplacesTheOneWatched) {
    auto* screen = add(make<Screen>());
    auto *first = construct<Record>(), *second = construct<Record>();
    screen->show(first);
    screen->show(second);
    // Taken after both calls, so that refreshes made by `show` itself do not count.
    const int shown = screen->refreshed;
    first->postNotification(kChanged);
    second->postNotification(kChanged);
    EXPECT_EQ(screen->refreshed, shown + 1);
    EXPECT_EQ(screen->shown.get(), second);
}

TEST_F(ScreenBase, ServerTimersStandStillOffStage) {
    test::setServerTime(1000);
    auto* screen = add(make<Screen>());
    screen->scheduleOnServer({screen, &Screen::tick}, 1);
    stage.run(2.5);
    EXPECT_EQ(screen->ticks, 2);
    screen->removeFromParent(false);
    // Three seconds on stage would bring three more ticks. None comes now and none is made up
    // later, as the single tick in the 1.2 seconds after the return shows.
    stage.run(3);
    EXPECT_EQ(screen->ticks, 2);
    add(screen);
    stage.run(1.2);
    EXPECT_EQ(screen->ticks, 3);
}

TEST_F(ScreenBase, ACellOffStageAndATimerSetThereWaitForTheStage) {
    struct Cell : OnStage<Node> {
        bool init() {
            observe(globalEvents(), kNews, [this] { ++heard; });
            return Node::init();
        }
        void tick(float) { ++ticks; }
        int heard = 0, ticks = 0;
    };
    test::setServerTime(1000);
    auto* cell = add(make<Cell>());
    cell->removeFromParent(false);
    cell->scheduleOnServer({cell, &Cell::tick}, 1);
    globalEvents()->postNotification(kNews);
    stage.run(2.5);
    EXPECT_EQ(cell->heard, 0);
    EXPECT_EQ(cell->ticks, 0);
    add(cell);
    globalEvents()->postNotification(kNews);
    stage.run(1.2);
    EXPECT_EQ(cell->heard, 1);
    EXPECT_EQ(cell->ticks, 1);
}

TEST_F(ScreenBase, APopupObservesWhileOpen) {
    struct Dialog : DPopup {
        void onEnter() override {
            DPopup::onEnter();
            observe(globalEvents(), kNews, [this] { ++heard; });
        }
        int heard = 0;
    };
    auto* dialog = make<Dialog>();
    add(dialog);
    globalEvents()->postNotification(kNews);
    dialog->removeFromParent(false);
    globalEvents()->postNotification(kNews);
    add(dialog);
    // A subscription left over from the first entry would count this post twice and bring the
    // total to 3.
    globalEvents()->postNotification(kNews);
    EXPECT_EQ(dialog->heard, 2);
}

// A cached detail view in the shape that every later screen copies: it draws when given a record, takes up another
// one on entry, and forgets its state when it leaves.
struct Details : DLayer {
    void show(Record* record) { shown.watch(record, kChanged, &Details::redraw, Refresh::later); }
    // Stores the record and no more; `onEnter` starts the watch, so a view already on stage shows
    // the new record from its next entry on.
    void showFromEntry(Record* record) { pending = record; }
    void onEnter() override {
        DLayer::onEnter();
        // Unlike `show`, this watch draws at once. With no record pending, the watch set by `show`
        // stays in place and does its own catching up.
        if (pending) shown.watch(pending, kChanged, &Details::redraw);
    }
    void onExit() override {
        seen = 0;
        DLayer::onExit();
    }
    void redraw() {
        drawn.push_back(shown.get());
        seen = 1;
    }

    std::vector<Record*> drawn;
    int seen = 0;
    RefPtr<Record> pending;
    Watched<Record> shown{this};
};

TEST_F(ScreenBase, AViewBackOnStageCatchesUpWithWhatItsRecordPostedMeanwhile) {
    auto* view = add(make<Details>());
    auto* record = construct<Record>();
    view->show(record);
    EXPECT_TRUE(view->drawn.empty());  // later: the caller draws
    view->removeFromParent(false);
    add(view);
    EXPECT_TRUE(view->drawn.empty()) << "nothing changed while it was away";
    view->removeFromParent(false);
    record->postNotification(kChanged);
    add(view);
    EXPECT_EQ(view->drawn, std::vector<Record*>{record});
}

TEST_F(ScreenBase, NoHandlerOfARecordNoLongerShownRuns) {
    auto* view = add(make<Details>());
    auto *first = construct<Record>(), *second = construct<Record>();
    view->showFromEntry(first);
    view->removeFromParent(false);
    add(view);
    view->drawn.clear();
    view->removeFromParent(false);
    // The view misses this change and must not draw it on its return, because the entry below puts
    // `second` in the place of `first`.
    first->postNotification(kChanged);
    view->showFromEntry(second);
    add(view);
    // Only the record taken up on entry is drawn.
    EXPECT_EQ(view->drawn, std::vector<Record*>{second});

    // A handler already under way for the earlier record finds it gone.
    view->drawn.clear();
    auto* other = add(make<Screen>());
    // Subscribes to `first` before the view does, so that this handler can swap the record while
    // the same post is still being delivered. The view's `redraw` for `first` must then be
    // dropped, and `show` itself draws nothing because it asks for `Refresh::later`.
    other->observe(first, kChanged, [view, second] { view->show(second); });
    view->show(first);
    first->postNotification(kChanged);
    EXPECT_TRUE(view->drawn.empty());
}

TEST_F(ScreenBase, AViewLeavingByAnyRouteTakesWhatItOpenedAndShut) {
    auto* view = add(make<Screen>());
    auto* picker = make<Screen>();
    int shut = 1;
    view->openInside(picker, 10);
    view->whenLeaving([&shut] { shut = 0; });
    EXPECT_EQ(picker->getParent(), view);
    view->removeFromParent(false);  // as the back key or a navigation takes it, not its own button
    EXPECT_EQ(picker->getParent(), nullptr);
    EXPECT_EQ(shut, 0);
    shut = 1;
    add(view);
    view->removeFromParent(false);
    EXPECT_EQ(shut, 1) << "an undo runs once";
}

}  // namespace
