/*
 * Shows a long list of rows with cells for just the visible ones. Measuring turns the row sizes
 * into running sums in `m_rowStarts`, from which both the place of a row and the row at a point
 * are found. When the offset changes, cells that left the view go to `m_cellsFreed`, and the data
 * source is asked for the rows that entered, often refilling a freed cell. The data source and the
 * delegate may call back into the table, so the code holds them during calls and looks state up
 * again afterwards.
 */
#include "engine/widget/TableView.h"

#include <algorithm>

namespace engine {
namespace {

// A row that only touches the view's edge is not in it.
constexpr float kEdge = 0.25f;

}  // namespace

bool TableView::init(TableViewDataSource* source, Size viewSize, Node* container) {
    ScrollView::init(viewSize, container);
    // The base version, as the override could reload before there is a data source. The table is
    // its own scroll delegate, which is how scrolling reaches `scrollViewDidScroll`; the user's
    // delegate is kept apart in `m_tableDelegate`.
    ScrollView::setDirection(kScrollVertical);
    ScrollView::setDelegate(this);
    m_dataSource = source;
    measureRows();
    return true;
}

void TableView::setDirection(ScrollDirection direction) {
    if (direction == getDirection()) return;
    ScrollView::setDirection(direction);
    if (!m_cellsUsed.empty()) reloadData();
}

void TableView::setVerticalFillOrder(TableFillOrder order) {
    if (std::exchange(m_fillOrder, order) != order && !m_cellsUsed.empty()) reloadData();
}

// Cells are recycled first so that the data source can dequeue them again. Forgetting the
// direction makes `measureRows` take it for a new one and scroll to the start.
void TableView::reloadData() {
    recycleAllCells();
    forgetDirection();
    measureRows();
}

bool TableView::measureRows() {
    RefPtr<Object> held = m_dataSource.hold();
    const unsigned count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    // With another count, the touched index may mean another row.
    if (count != getRowCount()) cancelCellTap();
    // The data source may reload the table while it answers, so the rows are measured apart until the last.
    std::vector<float> starts(count + 1, 0);
    for (unsigned i = 0; i < count && m_dataSource; ++i) {
        const Size size = m_dataSource->tableCellSizeForIndex(this, i);
        // Rows of 40, 60 and 50 give starts of 0, 40, 100 and 150. A negative size counts as 0,
        // since the search in `indexFromOffset` needs starts that never decrease.
        starts[i + 1] = starts[i] + std::max(isHorizontal() ? size.width : size.height, 0.f);
    }
    m_rowStarts = std::move(starts);
    const float length = m_rowStarts.back();
    setContentSize(isHorizontal() ? Size(length, getViewSize().height) : Size(getViewSize().width, length));

    if (std::exchange(m_measuredDirection, getDirection()) == getDirection()) return false;
    setContentOffset({0, isHorizontal() ? 0 : minContainerOffset().y});
    return true;
}

// Rows from `index` on have new numbers and lose their cells. Earlier ones keep theirs but may
// move: filled from the top, a first row of 40 lies at 110 in a content height of 150, and at 150
// once a row of 40 is added.
void TableView::rowsChangedFrom(unsigned index) {
    while (!m_cellsUsed.empty() && m_cellsUsed.rbegin()->first >= index) recycleCell(m_cellsUsed.rbegin()->first);
    measureRows();
    placeShownCells();
    setContentOffset(restingOffset(getContentOffset()));
}

Point TableView::offsetFromIndex(unsigned index) const {
    if (index >= getRowCount()) return {};
    if (isHorizontal()) return {m_rowStarts[index], 0};
    // y grows upwards, so a table filled from the top measures from the content's height. With
    // rows of 40, 60 and 50, row 1 lies at 150 - 100 = 50, and at 40 when filled from the bottom.
    return {0, m_fillOrder == kFillTopDown ? getContentSize().height - m_rowStarts[index + 1] : m_rowStarts[index]};
}

float TableView::distanceFromStart(Point offset) const {
    if (isHorizontal()) return offset.x;
    return m_fillOrder == kFillTopDown ? getContentSize().height - offset.y : offset.y;
}

// Finds the first start beyond the distance and steps back one. With starts 0, 40, 100 and 150, a
// distance of 40 gives row 1, so a border belongs to the later row, and 150 gives kInvalidIndex.
unsigned TableView::indexFromOffset(Point offset) const {
    const auto next = std::ranges::upper_bound(m_rowStarts, std::max(distanceFromStart(offset), 0.f));
    return next == m_rowStarts.end() ? kInvalidIndex : static_cast<unsigned>(next - m_rowStarts.begin()) - 1;
}

TableViewCell* TableView::cellAtIndex(unsigned index) const {
    auto found = m_cellsUsed.find(index);
    return found == m_cellsUsed.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::cellForTouch(Touch* touch) const {
    return cellAtOffset(getContainer()->convertToNodeSpace(touch->getLocation()));
}

TableViewCell* TableView::cellAtOffset(Point offset) const {
    // `indexFromOffset` would take a point before the start for the first row.
    return distanceFromStart(offset) < 0 ? nullptr : cellAtIndex(indexFromOffset(offset));
}

TableViewCell* TableView::dequeueCell(const std::function<bool(const TableViewCell&)>& fits) {
    auto spare = std::find_if(m_cellsFreed.rbegin(), m_cellsFreed.rend(),
                              [&fits](const RefPtr<TableViewCell>& cell) { return !fits || fits(*cell); });
    if (spare == m_cellsFreed.rend()) return nullptr;
    TableViewCell* cell = *spare;
    // The list may hold the last reference, so this one keeps the cell alive for the caller after
    // the erase.
    cell->retain();
    cell->autorelease();
    m_cellsFreed.erase(std::next(spare).base());
    return cell;
}

void TableView::updateCellAtIndex(unsigned index) {
    if (index >= getRowCount() || !m_dataSource || index >= m_dataSource->numberOfCellsInTableView(this)) return;
    // Before the data source is asked, so that it can dequeue this very cell.
    recycleCell(index);
    const std::size_t spare = m_cellsFreed.size();
    RefPtr<TableViewCell> cell = m_dataSource->tableCellAtIndex(this, index);
    if (!cell || index >= getRowCount()) return;
    // A source that keeps its own cells dequeues none; the spare ones must not pile up behind it.
    if (std::erase(m_cellsFreed, cell) == 0 && spare > 0 && m_cellsFreed.size() == spare) m_cellsFreed.pop_back();
    // The data source may return a cell that still shows another row; one cell must not stand
    // under two indices.
    if (cellAtIndex(cell->getIdx()) == cell) m_cellsUsed.erase(cell->getIdx());

    // While it was asked, the data source may have filled this row itself, and that cell would
    // otherwise stay in the container untracked.
    recycleCell(index);
    m_cellsUsed[index] = cell;
    _setIndexForCell(index, cell);
    if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
}

void TableView::_setIndexForCell(unsigned index, TableViewCell* cell) {
    cell->setAnchorPoint({});
    cell->setPosition(offsetFromIndex(index));
    cell->setIdx(index);
}

void TableView::placeShownCells() {
    for (const auto& [index, cell] : m_cellsUsed) {
        if (index < getRowCount()) _setIndexForCell(index, cell);
    }
}

void TableView::recycleCell(unsigned index) {
    // Out of the map before the delegate hears of it, so that a reload from the notice cannot
    // recycle it twice. The notice precedes `reset`, while the cell still knows its index.
    auto entry = m_cellsUsed.extract(index);
    if (!entry) return;
    TableViewCell* cell = entry.mapped();
    tell(&TableViewDelegate::tableCellWillRecycle, cell);
    m_cellsFreed.emplace_back(cell);
    cell->reset();
    getContainer()->removeChild(cell);
}

// The bounds are looked up anew each turn, since a notice may change the map. With rows 3 to 5
// shown, recycling all frees 5, 4, 3, and `dequeueCell`, which searches from the back, offers the
// cell of row 3 first.
void TableView::recycleCellsOutside(unsigned first, unsigned last) {
    while (!m_cellsUsed.empty() && m_cellsUsed.rbegin()->first > last) recycleCell(m_cellsUsed.rbegin()->first);
    // Backwards, so that a reload hands each cell to the row that it had.
    for (auto end = m_cellsUsed.lower_bound(first); end != m_cellsUsed.begin(); end = m_cellsUsed.lower_bound(first)) {
        recycleCell(std::prev(end)->first);
    }
}

void TableView::scrollViewDidScroll(ScrollView*) {
    if (getRowCount() == 0) return;
    RefPtr<Object> held = m_tableDelegate.hold();
    if (m_tableDelegate) m_tableDelegate->scrollViewDidScroll(this);
    showCellsInView();
}

void TableView::offsetKept() {
    if (getRowCount() > 0) showCellsInView();
}

// The view is taken into the container's space, and its two corners give the range of rows. Filled
// from the top, the lower corner has the higher index, hence the min and max. A view from 40 to
// 100 over rows of 40, 60 and 50 is searched at 40.25 and 99.75, and shows row 1 alone.
void TableView::showCellsInView() {
    const Rect view = getContainer()->parentToNodeTransform().apply(Rect({}, getViewSize()));
    const unsigned low = indexFromOffset({view.minX() + kEdge, view.minY() + kEdge});
    const unsigned high = indexFromOffset({view.maxX() - kEdge, view.maxY() - kEdge});
    const unsigned first = std::min(low, high), last = std::max(low, high);
    recycleCellsOutside(first, last);
    // `last` may be kInvalidIndex, so the row count ends the loop; it is read each time because a
    // data source may reload. A row left blank is asked for again on the next pass.
    for (unsigned i = first; i <= last && i < getRowCount(); ++i) {
        if (!cellAtIndex(i)) updateCellAtIndex(i);
    }
}

void TableView::scrollViewDidZoom(ScrollView*) {
    if (m_tableDelegate) m_tableDelegate->scrollViewDidZoom(this);
}

void TableView::tell(void (TableViewDelegate::*notice)(TableView*, TableViewCell*), TableViewCell* cell) {
    if (!m_tableDelegate || !cell) return;
    // The notice may release the delegate, the table or the cell, so all three are held until it
    // returns.
    RefPtr<Object> held[] = {m_tableDelegate.hold(), this, cell};
    (m_tableDelegate.get()->*notice)(this, cell);
}

bool TableView::ccTouchBegan(Touch* touch) {
    if (!ScrollView::ccTouchBegan(touch)) return false;
    TableViewCell* cell = cellForTouch(touch);
    m_touchedIndex = cell ? cell->getIdx() : kInvalidIndex;
    tell(&TableViewDelegate::tableCellHighlight, cell);
    return true;
}

void TableView::ccTouchMoved(Touch* touch) {
    ScrollView::ccTouchMoved(touch);
    if (isTouchMoved()) cancelCellTap();
}

void TableView::ccTouchEnded(Touch* touch) {
    // Read before the base class ends the touch, because `endDrag` clears `m_touchedIndex`. The
    // cell is looked up afterwards, so a row that has lost its cell reports no tap.
    const unsigned tapped =
        isVisibleInTree() && containsWorldPoint(touch->getLocation()) ? m_touchedIndex : kInvalidIndex;
    ScrollView::ccTouchEnded(touch);
    tell(&TableViewDelegate::tableCellTouched, cellAtIndex(tapped));
}

void TableView::cancelCellTap() {
    // The index is cleared before the delegate is told, so a cancel from within the notice does
    // nothing.
    tell(&TableViewDelegate::tableCellUnhighlight, cellAtIndex(std::exchange(m_touchedIndex, kInvalidIndex)));
}

void TableView::endDrag() {
    ScrollView::endDrag();
    cancelCellTap();
}

}  // namespace engine
