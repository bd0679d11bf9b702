/*
 * Keeps the page view, the head strip and m_currentPage in step, whichever moves first. A drag
 * arrives through scrollViewDidScroll and a chosen hero through showWarrior; both end in
 * setCurrentPage, which has the subclass redraw in updateView. The subclass uses place to move the
 * strip and page view into a layout and showCurrent to turn them. buildPager must run before any
 * of these.
 */
#include "scenes/game/formation/LineUpPager.h"

#include "engine/scene/Director.h"

void LineUpPager::setCurrentPage(int page) {
    // Ends the circle too: updateView may turn the page view, and a scroll callback from that
    // comes back with the page already stored.
    if (page == m_currentPage) return;
    m_currentPage = page;
    updateView();
    if (!m_mode || !m_mode->isRunning()) return;
    m_mode->refreshLayouts();
    engine::Director::shared()->holdFrame();
}

void LineUpPager::showWarrior(unsigned wid) {
    int page = 0;
    for (unsigned i = 0; i < m_pages.size(); ++i) {
        // Pages without a hero answer 0, so a `wid` of 0 must not be compared; it falls through to
        // page 0.
        if (wid && heroOfPage(m_pages.at(i)) == wid) {
            page = int(i);
            break;
        }
    }
    m_pageView->setCurrentPage(page, false);
    setCurrentPage(page);
}

engine::Size LineUpPager::cellSizeForTable(DPageView* view) { return {kPageWidth, view->getViewSize().height}; }

void LineUpPager::scrollViewDidScroll(engine::ScrollView*) {
    if (!m_pageView) return;
    // Set just around the call, so that updateView can tell a drag from a direct turn.
    m_dragTurn = true;
    setCurrentPage(m_pageView->getCurrentPage());
    m_dragTurn = false;
}

void LineUpPager::buildPager(engine::Node* infoContainer, FormationListView::Heads::CellCallback fill,
                             FormationListView::Heads::CellCallback touch) {
    m_pageView = DPageView::create(this, infoContainer->getContentSize());
    m_pageView->setContentOffset({0, 0}, false);
    m_pageView->setFade(false);
    m_pageView->setDelegate(this);
    infoContainer->addChild(m_pageView);
    m_strip = FormationListView::create(std::move(fill), std::move(touch));
}

void LineUpPager::detach(engine::Node* mode) {
    if (mode) mode->removeFromParent(false);
}

// What is already in place stays: taken off and put back, the strip and the pages would refill on their return.
void LineUpPager::place(engine::Node* host, engine::Node* mode, engine::Node* listContainer,
                        engine::Node* infoContainer) {
    if (m_pageView->getParent() != infoContainer) m_pageView->removeFromParent(false);
    if (m_strip->getParent() != listContainer) m_strip->removeFromParent(false);
    // setCurrentPage asks this node whether it is running and refreshes its layouts, so it has to
    // change with the layout.
    m_mode = mode;
    if (host && mode->getParent() != host) {
        mode->removeFromParent(false);
        host->addChild(mode);
    }
    // The heads keep to the top of a container that is taller than they are.
    m_strip->setPosition(0, std::max(listContainer->getContentSize().height - m_strip->getContentSize().height, 0.0f));
    if (!m_strip->getParent()) listContainer->addChild(m_strip);
    if (!m_pageView->getParent()) infoContainer->addChild(m_pageView);
}

void LineUpPager::showCurrent(unsigned heads, unsigned litHead) {
    m_pageView->setCurrentPage(m_currentPage, false);
    // Lighting alone is enough while the heads are filled and their number is unchanged. With 7
    // filled heads a turn relights; after reloadPages, or with 8 wanted, the strip is filled anew.
    if (std::exchange(m_headsFilled, true) && m_strip->getView()->getRowCount() == heads)
        return m_strip->light(litHead);
    m_strip->updateView(heads, litHead);
}

void LineUpPager::reloadPages() {
    m_headsFilled = false;
    m_pageView->reloadData();
}

void LineUpPager::resetPages() {
    m_pages.clear();
    reloadPages();
}
