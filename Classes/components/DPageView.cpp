/*
 * Lays page n at n page widths and shows it by scrolling the content to minus that distance. At
 * rest only the current page is attached; a swipe or an automatic turn first places the neighbour
 * it heads for, then scrolls. A delayed action ends the turn in fixCurrentPage, which snaps the
 * offset and detaches the other pages. While that action exists, a turn counts as under way. The
 * looping pager shares all this and changes only how page numbers are limited.
 */
#include "components/DPageView.h"

#include <algorithm>

#include "components/NodeOpacity.h"
#include "components/Swipe.h"
#include "engine/action/Actions.h"

namespace {

constexpr int kAutoMoveTag = 0, kSettleTag = 1;

// The remainder keeps the sign of the page, hence the second step: page -1 of 5 gives (-1 + 5) % 5
// = 4. The count must not be zero.
int wrapped(int page, int count) { return (page % count + count) % count; }

}  // namespace

bool DPageView::init(DPageViewDataSource* source, engine::Size viewSize, Node* container) {
    ScrollView::init(viewSize, container);
    m_dataSource = source;
    setDirection(engine::kScrollHorizontal);
    return true;
}

int DPageView::pageCount() { return m_dataSource ? static_cast<int>(m_dataSource->numberOfCellsInTableView(this)) : 0; }

float DPageView::pageWidth() { return m_dataSource ? m_dataSource->cellSizeForTable(this).width : 0; }

// std::clamp needs an upper bound of at least 0, so callers return first when there are no pages.
int DPageView::reachablePage(int page) { return std::clamp(page, 0, pageCount() - 1); }

// With 5 pages, turning on from 9 leads to 10, which comes to rest as 5; both show cell 0.
int DPageViewLoop::restingPage(int page) { return wrapped(page, pageCount()) + pageCount(); }

void DPageView::reloadData() {
    getContainer()->removeAllChildren();
    // Twice the width of the pages, because the loop rests in the second run of them.
    setContentSize({2 * pageWidth() * static_cast<float>(pageCount()), getViewSize().height});
    fixCurrentPage();
    autoMove();
}

void DPageView::setCurrentPage(int page, bool animated) {
    if (pageCount() == 0 || page == m_nCurrentPage) return;
    m_nCurrentPage = reachablePage(page);
    if (animated) {
        scrollToCurrentPage();
    } else {
        fixCurrentPage();
    }
}

void DPageView::scrollToCurrentPage() {
    setContentOffset(currentOffset(), true);
    stopActionByTag(kSettleTag);
    // Replacing the earlier action lets only the latest turn settle. Until then fixAlpha keeps
    // running, and fixCurrentPage unschedules it.
    runAction(engine::callAfter(kScrollSeconds, {this, &DPageView::fixCurrentPage}), kSettleTag);
    schedule({this, &DPageView::fixAlpha});
}

engine::Node* DPageView::placePage(int page) {
    Node* node = m_dataSource->cellAtIndex(this, wrapped(page, pageCount()));
    if (!node) return nullptr;
    // The cell comes from the wrapped index but the place from the unwrapped page, so in a loop of
    // 5, page 10 shows cell 0 beyond page 9.
    node->setPosition(pageWidth() * static_cast<float>(page), 0);
    if (!node->getParent()) addChild(node);
    return node;
}

void DPageView::preparePages() {
    if (pageCount() == 0) return;
    // Only one neighbour is placed. In a loop of two pages both neighbours are the same node,
    // which cannot be on both sides at once.
    const int first = m_nDragState == kDragToNext ? m_nCurrentPage : m_nCurrentPage - 1;
    for (int page : {first, first + 1}) {
        if (reachablePage(page) == page) placePage(page);
    }
}

void DPageView::fixCurrentPage() {
    stopActionByTag(kSettleTag);
    unschedule(&DPageView::fixAlpha);
    if (pageCount() == 0) return;
    // The page number, the offset and the node move together here, so the jump of a loop from 10
    // to 5 shows the same picture.
    m_nCurrentPage = restingPage(m_nCurrentPage);
    setContentOffset(currentOffset());
    Node* page = placePage(m_nCurrentPage);
    // Removal changes the list of children, so the loop walks a copy. Pages are detached without
    // cleanup, since the data source keeps them for later.
    for (Node* other : getContainer()->copyChildren()) {
        if (other != page) other->removeFromParent(false);
    }
    fixAlpha();
}

void DPageView::setFade(bool on) {
    if (std::exchange(m_bFade, on) == on) return;
    if (on) return fixAlpha();
    // Detached pages are included, as they may have been faded when they left.
    for (int i = 0; i < pageCount(); ++i) {
        if (Node* page = m_dataSource->cellAtIndex(this, i)) setDescendantsOpacity(page, 255);
    }
}

void DPageView::fixAlpha() {
    if (!m_bFade) return;
    for (Node* page : getContainer()->getChildren()) {
        // With a width of 600, a page 150 off its resting place has nearness 0.75 and opacity 191;
        // a full width away it is 0.
        const double nearness = 1 - std::abs(page->getPositionX() + getContentOffset().x) / double(pageWidth());
        setDescendantsOpacity(page, nearness > 0 ? static_cast<std::uint8_t>(255 * nearness) : 0);
    }
}

void DPageView::setAutoMove(bool on) {
    if (std::exchange(m_bAutoMove, on) != on) autoMove();
}

void DPageView::autoMove() {
    // Stopping the old timer first keeps two from running together and restarts the full interval.
    // A changed interval counts from here.
    stopActionByTag(kAutoMoveTag);
    if (!m_bAutoMove || pageCount() < 2) return;
    runAction(engine::RepeatForever::create(engine::callAfter(m_fMoveInterval, {this, &DPageView::nextPage})),
              kAutoMoveTag);
}

void DPageView::nextPage() {
    // The neighbour must be in place before the scroll starts. The direction of the last swipe
    // persists, so automatic turns go on that way.
    preparePages();
    setCurrentPage(m_nCurrentPage + (m_nDragState == kDragToPrevious ? -1 : 1), true);
}

bool DPageView::ccTouchBegan(engine::Touch* touch) {
    if (pageCount() < 2 || !ScrollView::ccTouchBegan(touch)) return false;
    // A turn that is under way must not snap the content back in the middle of this swipe.
    if (getActionByTag(kSettleTag)) fixCurrentPage();
    // The old direction is kept for a touch that never moves. The held state differs from both
    // directions, so the first move prepares a page.
    m_nLastDragState = std::exchange(m_nDragState, kDragHeld);
    stopActionByTag(kAutoMoveTag);
    return true;
}

void DPageView::ccTouchMoved(engine::Touch* touch) {
    ScrollView::ccTouchMoved(touch);
    m_nLastDragState = getContentOffset().x > currentOffset().x ? kDragToPrevious : kDragToNext;
    if (std::exchange(m_nDragState, m_nLastDragState) != m_nLastDragState) preparePages();
    fixAlpha();
}

void DPageView::ccTouchEnded(engine::Touch* touch) {
    ScrollView::ccTouchEnded(touch);
    endSwipe(touch);
}

void DPageView::ccTouchCancelled(engine::Touch* touch) {
    ScrollView::ccTouchCancelled(touch);
    endSwipe(touch);
}

void DPageView::scrollByWheel(engine::Point distance) {
    // A vertical wheel counts with its sign reversed, and a turn under way ignores it, so quick
    // steps do not pile up.
    const float along = distance.x != 0 ? distance.x : -distance.y;
    if (pageCount() < 2 || along == 0 || getActionByTag(kSettleTag)) return;
    setCurrentPage(m_nCurrentPage + (along < 0 ? 1 : -1), true);
}

void DPageView::endSwipe(engine::Touch* touch) {
    adjustScrollView(touch->getLocation().x - touch->getStartLocation().x);
    m_nDragState = m_nLastDragState;
    autoMove();
}

void DPageView::adjustScrollView(float distance) {
    // Past the end of a plain pager the page is clamped to the current one, yet the scroll still
    // runs and brings the content back.
    if (const int turn = pagesTurnedBy(distance, pageWidth())) return setCurrentPage(m_nCurrentPage + turn, true);
    scrollToCurrentPage();
}
