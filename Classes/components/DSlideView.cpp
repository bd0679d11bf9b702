/*
 * Drives two horizontal tables from one data source: a strip of tabs and the slides below the same
 * selection. The tab cells and content cells are parallel lists, so they must be added and removed
 * together. Ids stay with a slide for good, while indexes shift on removal. Changes to the slides
 * end in reloadSlideData, which refreshes both tables and restores the selection; a change of
 * selection goes through selectedTab, which scrolls both and then notifies.
 */
#include "components/DSlideView.h"

#include <algorithm>

#include "components/Swipe.h"
#include "components/TabCell.h"
#include "components/ToolkitEvents.h"
#include "engine/base/EventCenter.h"
#include "utils/SoundEvents.h"

using engine::Rect;

bool DSlideView::initWithRectsAndIdx(Rect tabRect, Rect contentRect, unsigned selected) {
    DLayer::init();
    m_tTabRect = tabRect;
    m_tContentRect = contentRect;
    // No slides exist yet, so this is not checked here; reloadSlideData limits it once there are
    // some.
    m_selected = selected;
    // The tab rectangle gives the size of one tab and the origin of the strip. The inset is left
    // free on both sides: content 640 wide and tabs starting at 20 give a strip of 600.
    m_strip = addTable({tabRect.origin, {contentRect.size.width - 2 * tabRect.origin.x, tabRect.size.height}});
    // Only the strip reports touched cells, so tableCellTouched always gets a tab.
    m_strip->setDelegate(this);
    m_content = addTable(contentRect);
    return true;
}

DTableView* DSlideView::addTable(Rect rect) {
    DTableView* table = DTableView::create(this, rect.size);
    table->setDirection(engine::kScrollHorizontal);
    table->setPosition(rect.origin);
    addChild(table);
    return table;
}

int DSlideView::addSlideWithTab(Node* node, engine::Menu* menu) {
    // The counter is shared by all slide views, so an id is not given out again after its slide is
    // removed.
    const int id = s_nNextSlideId++;
    m_tabCells.add(engine::construct<DSlideViewCell>(id));
    addTabMenu(m_tabCells.back(), menu);
    m_contentCells.add(engine::construct<DSlideViewCell>(id));
    m_contentCells.back()->addChild(node);
    // Off stage the reload can wait, because onEnter does it.
    if (isRunning()) reloadSlideData(0, false);
    return id;
}

int DSlideView::addSlideWithTab(Node* node, const std::string& normal, const std::string& selected,
                                const std::string& disabled) {
    return addSlideWithTab(node, createTabMenu(normal, selected, disabled));
}

int DSlideView::indexOfSlide(int id) const {
    return m_tabCells.indexOf(m_tabCells.find([id](DSlideViewCell* cell) { return cell->getId() == id; }));
}

engine::MenuItemSprite* DSlideView::getMenuItem(int id) const { return tabItemOf(m_tabCells.at(indexOfSlide(id))); }

void DSlideView::removeSlideByIdx(int id) {
    const unsigned index = indexOfSlide(id), count = getSlideCount();
    // A negative index for an unknown id becomes a huge unsigned number, so this one test covers
    // it.
    if (index >= count) return;
    m_tabCells.removeAt(index);
    m_contentCells.removeAt(index);

    float stripOffset = m_strip->getContentOffset().x;
    // The same slide stays selected: with 3 selected, removing 1 makes it 2. If the selected slide
    // goes, the next one takes its index, or the one before if it was the last.
    if (index < m_selected) {
        --m_selected;
    } else if (index == m_selected && index == count - 1) {
        m_selected = count > 1 ? count - 2 : 0;
        const float tabWidth = m_tTabRect.size.width;
        // If the tabs were wider than the content, the strip follows by one tab: with tabs of 100,
        // an offset of -200 becomes -100.
        if (static_cast<float>(count) * tabWidth > m_tContentRect.size.width) stripOffset += tabWidth;
    }
    reloadSlideData(stripOffset, false);
}

void DSlideView::removeAllSlide() {
    m_tabCells.clear();
    m_contentCells.clear();
    m_selected = 0;
    reloadSlideData(0, false);
}

void DSlideView::reloadSlideData(float stripOffsetX, bool animated) {
    const unsigned count = getSlideCount();
    if (count > 0) m_selected = std::min(m_selected, count - 1);
    // Both tables reload even when no slides are left, so that the removed ones disappear.
    for (DTableView* table : {m_strip.get(), m_content.get()}) {
        table->reloadData();
        table->releaseCellsFreed();  // they may be those of removed slides
    }
    if (count == 0) return;

    const engine::Size tab = m_tTabRect.size;
    if (!m_strip->isBounceable()) {
        // Three tabs of 100 in a content width of 640 give a view of 300; eight give 640.
        m_strip->setViewSize({std::min(static_cast<float>(count) * tab.width, m_tContentRect.size.width), tab.height});
    }
    scrollToSelected(animated);
    // An offset of 0 stands for no wish, and puts the selected tab at the left edge as far as
    // restingOffset allows.
    if (stripOffsetX == 0) stripOffsetX = -tab.width * static_cast<float>(m_selected);
    m_strip->setContentOffset(m_strip->restingOffset({stripOffsetX, 0}));
}

void DSlideView::selectedTab(unsigned index, bool animated) {
    if (getSlideCount() == 0) return;
    index = std::min(index, getSlideCount() - 1);
    if (index == m_selected) return;
    // The selection changes before the scrolling, which reads it, and the notification comes last,
    // so listeners see the new state.
    showTabSelected(m_tabCells.at(std::exchange(m_selected, index)), false);
    showTabSelected(m_tabCells.at(index), true);
    scrollToSelected(animated);
    revealSelectedTab(animated);
    globalEvents()->postNotification(kSelectTab);
}

void DSlideView::selectedTabById(int id, bool animated) {
    if (const int index = indexOfSlide(id); index >= 0) selectedTab(index, animated);
}

void DSlideView::scrollToSelected(bool animated) {
    m_content->setContentOffset({-m_tContentRect.size.width * static_cast<float>(m_selected), 0}, animated);
}

// The strip moves by whole tabs, until at least half of the selected one shows.
void DSlideView::revealSelectedTab(bool animated) {
    const float tabWidth = m_tTabRect.size.width;
    const float atLeftEdge = -tabWidth * static_cast<float>(m_selected);
    const float limit = m_tContentRect.size.width - tabWidth / 2 - 2 * m_tTabRect.origin.x;
    float offset = m_strip->getContentOffset().x;
    if (offset - atLeftEdge > limit && tabWidth > 0) {
        // For content 640, tabs of 100 and an inset of 20, the limit is 550. Tab 7 at offset 0
        // lies at 700, which is 150 too far, so the strip moves by two tabs to -200. The next line
        // keeps it from passing its end.
        offset -= tabWidth * std::ceil((offset - atLeftEdge - limit) / tabWidth);
        m_strip->setContentOffset({std::trunc(std::max(offset, m_strip->minContainerOffset().x)), 0}, animated);
    } else if (atLeftEdge > offset) {
        // A tab cut off on the left is brought fully into view.
        m_strip->setContentOffset({atLeftEdge, 0}, animated);
    }
}

bool DSlideView::dTouchBegan(engine::Touch* touch, bool* stop) {
    const engine::Point point = convertToNodeSpace(touch->getLocation());
    const Rect band{m_tTabRect.origin, {m_tContentRect.size.width, m_tTabRect.size.height}};
    // A touch that begins on the band of tabs is left to the strip and never turns a slide.
    m_bSwiping = m_tContentRect.containsPoint(point) && !band.containsPoint(point);
    return DLayer::dTouchBegan(touch, stop);
}

void DSlideView::dTouchEnded(engine::Touch* touch) {
    // The base class handles the touch first, so the offset set by adjustSlide is the one that
    // stands.
    DLayer::dTouchEnded(touch);
    adjustSlide(touch);
}

void DSlideView::dTouchCancelled(engine::Touch* touch) {
    DLayer::dTouchCancelled(touch);
    adjustSlide(touch);
}

void DSlideView::adjustSlide(engine::Touch* touch) {
    if (!std::exchange(m_bSwiping, false)) return;
    const int turn = pagesTurnedBy(touch->getLocation().x - touch->getStartLocation().x, m_tContentRect.size.width);
    // Turning back from slide 0 wraps to the largest unsigned number, fails the test below and
    // scrolls back to the same slide.
    const unsigned wanted = m_selected + turn;
    if (turn != 0 && wanted < getSlideCount()) return selectedTab(wanted, true);
    scrollToSelected(true);
}

void DSlideView::onEnter() {
    // Slides added off stage are loaded here, before the children enter.
    reloadSlideData(0, false);
    DLayer::onEnter();
}

engine::Size DSlideView::cellSizeForTable(engine::TableView* table) {
    return table == m_strip ? m_tTabRect.size : m_tContentRect.size;
}

engine::TableViewCell* DSlideView::tableCellAtIndex(engine::TableView* table, unsigned index) {
    if (table != m_strip) return m_contentCells.at(index);
    // The look is set at each request, since a removal can move the selection to another cell
    // without selectedTab.
    showTabSelected(m_tabCells.at(index), index == m_selected);
    return m_tabCells.at(index);
}

void DSlideView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // Touching the selected tab again makes no sound and sends no notification.
    if (cell->getIdx() == m_selected) return;
    selectedTab(cell->getIdx(), false);
    engine::EventCenter::shared()->postNotification(kPlaySfx, engine::String::create("tip_button"));
}
