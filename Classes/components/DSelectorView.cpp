#include "components/DSelectorView.h"

#include <algorithm>
#include <limits>

#include "components/NodeOpacity.h"

using engine::Point;

namespace {

// Rows are drawn half a view below their place in the table, so those above the top one are still in sight.
constexpr float kDrop = 0.5f;
constexpr unsigned kRowsAboveTop = 3;
constexpr float kExtraHeight = 1.1f;  // views
constexpr float kCurve = 5;           // points of distance for each point to the right

}  // namespace

void DSelectorView::reloadData() {
    recycleAllCells();
    if (!measureRows()) scrollViewDidScroll(this);
}

void DSelectorView::setContentSize(const engine::Size& size) {
    TableView::setContentSize({size.width, size.height + kExtraHeight * getViewSize().height});
}

void DSelectorView::setVerticalFillOrder(engine::TableFillOrder) { engine::logInfo("not support"); }

engine::TableViewCell* DSelectorView::cellForTouch(engine::Touch* touch) const {
    return cellAtOffset(getContainer()->convertToNodeSpace(touch->getLocation()) +
                        Point(0, kDrop * getViewSize().height));
}

unsigned DSelectorView::rowOrLast(Point offset) const { return std::min(indexFromOffset(offset), getRowCount() - 1); }

void DSelectorView::showCellsInView() {
    const Point corner = -getContentOffset();
    m_nTopIndex = rowOrLast(corner + Point(0, getViewSize().height / getContainer()->getScaleY()));
    const unsigned first = m_nTopIndex - std::min(m_nTopIndex, kRowsAboveTop);
    const unsigned last = rowOrLast(corner + Point(getViewSize().width / getContainer()->getScaleX(), 0));
    recycleCellsOutside(first, last);
    // Rows that stay only move; filling them again in every frame of a scroll would show nothing new.
    placeShownCells();
    for (unsigned i = first; i <= last; ++i) {
        if (!cellAtIndex(i)) updateCellAtIndex(i);
    }
}

void DSelectorView::_setIndexForCell(unsigned index, engine::TableViewCell* cell) {
    cell->setAnchorPoint({2.5f, 2.5f});
    cell->setIdx(index);
    cell->setZOrder(index < m_nTopIndex ? std::numeric_limits<int>::min() : -static_cast<int>(index - m_nTopIndex));

    const float viewHeight = getViewSize().height;
    const Point place = offsetFromIndex(index);
    const float distance = std::abs(place.y + getContentOffset().y + rowExtent(index) - viewHeight);
    cell->setPosition(place + Point(distance / kCurve, -kDrop * viewHeight + 0.1f));
    const float nearness = std::max(1 - distance / viewHeight, 0.f);
    setDescendantsOpacity(cell, static_cast<std::uint8_t>(nearness * nearness * 255));
}
