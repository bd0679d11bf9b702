/*
 * Extends the engine's table with reloads that keep the offset within its limits, periodic freeing
 * of textures, and a pager that comes to rest on whole cells. The pager notes where a touch
 * begins; when the touch ends or is cancelled, it lets the base class finish and then has
 * fixPosition choose the page and scroll there.
 */
#include "components/DTableView.h"

#include <algorithm>

#include "components/ResourceManager.h"
#include "components/Swipe.h"
#include "engine/render/TextureCache.h"

using engine::Point;

void DTableView::reloadData() {
    if (engine::Rect({}, getContentSize()).isEmpty()) forgetDirection();
    recycleAllCells();
    measureRows();
    updateContentOffset();
}

void DTableView::updateCellAtIndex(unsigned index) {
    if (index >= getRowCount()) return;
    TableView::updateCellAtIndex(index);
    // With the limit at 10, the eleventh refresh frees textures and the count starts again from 0.
    if (++m_nRefreshCount <= m_nCollectGarbage) return;
    m_nRefreshCount = 0;
    engine::TextureCache::shared()->removeUnusedTextures(ResourceManager::kTextureBudget);
}

void DTableView::updateContentOffset() { setContentOffset(restingOffset(getContentOffset())); }

void DTableView::updateCellPositions(engine::TableViewCell* cell) {
    if (!cell || getDirection() != engine::kScrollVertical) return;
    const unsigned index = cell->getIdx();
    const float oldHeight = getContentSize().height;
    measureRows();
    placeShownCells();

    // Offsets count from the bottom, so growth must be subtracted to hold the top still. If the
    // height goes from 500 to 540, an offset of -100 becomes -140, and the top stays at 400.
    Point offset = getContentOffset() - Point(0, getContentSize().height - oldHeight);
    if (index < getRowCount()) {
        const float bottom = offsetFromIndex(index).y, top = bottom + rowExtent(index);
        // A cell cut off at the lower edge is lifted onto it: bottom 120 with offset -140 lies at
        // -20, so the offset becomes -120.
        if (bottom + offset.y < 0) {
            offset.y = -bottom;
        } else if (top + offset.y > getViewSize().height) {
            offset.y = getViewSize().height - top;
        }
    }
    setContentOffset(restingOffset(offset));
}

void DTableView::SetCollectgarbage(std::uint16_t refreshes) {
    m_nCollectGarbage = refreshes;
    m_nRefreshCount = 0;
}

void DTableView::ccTouchMoved(engine::Touch* touch) {
    TableView::ccTouchMoved(touch);
    cancelCellTap();
}

// The page outlasts a reload, which may have left fewer cells.
int DStepTableView::getCurrentPage() const {
    return std::max(std::min(m_nCurrentPage, static_cast<int>(getRowCount()) - 1), 0);
}

void DStepTableView::fixPosition(Point point) {
    if (getRowCount() == 0) return;
    const bool horizontal = getDirection() == engine::kScrollHorizontal;
    // The vertical difference is reversed so that drags to the left and upwards both come out
    // negative, and one rule serves both directions.
    const float distance = horizontal ? point.x - m_tBeganPoint.x : m_tBeganPoint.y - point.y;
    // A plain tap needs no scrolling, but a drag that returned to its starting point may still
    // have left the cells out of place.
    if (distance == 0 && !m_dragged) return;

    const int page = getCurrentPage();
    m_nCurrentPage =
        std::clamp(page + pagesTurnedBy(distance, rowExtent(page)), 0, static_cast<int>(getRowCount()) - 1);
    setContentOffset(-offsetFromIndex(m_nCurrentPage), true);
}

bool DStepTableView::ccTouchBegan(engine::Touch* touch) {
    if (!DTableView::ccTouchBegan(touch)) return false;
    m_tBeganPoint = touch->getLocation();
    return true;
}

void DStepTableView::ccTouchEnded(engine::Touch* touch) {
    // Read before the base class ends the touch, which may clear it.
    m_dragged = isTouchMoved();
    DTableView::ccTouchEnded(touch);
    if (isVisible()) fixPosition(touch->getLocation());
}

void DStepTableView::ccTouchCancelled(engine::Touch* touch) {
    m_dragged = isTouchMoved();
    DTableView::ccTouchCancelled(touch);
    if (isVisible()) fixPosition(touch->getLocation());
}
