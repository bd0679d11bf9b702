#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/widget/ScrollView.h"

namespace engine {

class TableView;

inline constexpr unsigned kInvalidIndex = ~0u;

// Where the first row of a vertical table lies.
enum TableFillOrder { kFillTopDown = 0, kFillBottomUp = 1 };

class TableViewCell : public Node {
public:
    static TableViewCell* create() { return make<TableViewCell>(); }

    unsigned getIdx() const { return m_index; }
    void setIdx(unsigned index) { m_index = index; }
    // Whatever the data source tells its cells apart by.
    unsigned getObjectID() const { return m_objectId; }
    void setObjectID(unsigned id) { m_objectId = id; }
    // Called when the cell is recycled.
    virtual void reset() { m_index = kInvalidIndex; }

private:
    unsigned m_index = kInvalidIndex, m_objectId = 0;
};

class TableViewDataSource {
public:
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
    // Fills a cell from `dequeueCell`, or a new one. Null leaves the row blank.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned index) = 0;
    // Override either: the size of every cell, or of each.
    virtual Size cellSizeForTable(TableView*) { return {}; }
    virtual Size tableCellSizeForIndex(TableView* table, unsigned) { return cellSizeForTable(table); }

protected:
    virtual ~TableViewDataSource() = default;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

// A column or row of cells, of which only those in view exist. It starts vertical, and filled from the top.
class TableView : public ScrollView, public ScrollViewDelegate {
public:
    static TableView* create(TableViewDataSource* source, Size viewSize, Node* container = nullptr) {
        return make<TableView>(source, viewSize, container);
    }
    // Measures the rows, and shows the first ones.
    bool init(TableViewDataSource* source, Size viewSize, Node* container = nullptr);

    TableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }
    void setDelegate(TableViewDelegate* delegate) { m_tableDelegate = delegate; }
    // A change of either reloads a table that shows cells.
    void setDirection(ScrollDirection direction) override;
    TableFillOrder getVerticalFillOrder() const { return m_fillOrder; }
    virtual void setVerticalFillOrder(TableFillOrder order);

    // Asks for everything anew, and scrolls to the top or left end.
    virtual void reloadData();
    // Asks for one cell anew; a bad index is ignored.
    virtual void updateCellAtIndex(unsigned index);
    // After the data source has gained or lost that row.
    void insertCellAtIndex(unsigned index) { rowsChangedFrom(index); }
    void removeCellAtIndex(unsigned index) { rowsChangedFrom(index); }

    // A recycled cell, or null; with `fits`, the last recycled one that fits.
    TableViewCell* dequeueCell(const std::function<bool(const TableViewCell&)>& fits = {});
    // Null unless that row is in view.
    TableViewCell* cellAtIndex(unsigned index) const;
    virtual TableViewCell* cellForTouch(Touch* touch) const;
    // As last measured.
    unsigned getRowCount() const { return static_cast<unsigned>(m_rowStarts.size()) - 1; }
    // The row's bottom left corner in the container.
    Point offsetFromIndex(unsigned index) const;
    // The row at a point of the container: the first for a point before it, kInvalidIndex for one behind the last.
    unsigned indexFromOffset(Point offset) const;

    // Tells the delegate, then shows the cells in view.
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;

protected:
    // Measures the rows and sets the content size. It scrolls to the start when the direction is not the one last
    // measured for, and then answers true.
    bool measureRows();
    void forgetDirection() { m_measuredDirection = kScrollNone; }
    // The length of a row along the direction.
    float rowExtent(unsigned index) const { return m_rowStarts[index + 1] - m_rowStarts[index]; }

    // Recycles the cells that have left the view and asks for those that have entered.
    virtual void showCellsInView();
    void offsetKept() override;
    // The shown cell at a point of the container, or null.
    TableViewCell* cellAtOffset(Point offset) const;
    // Gives a cell its index and its place.
    virtual void _setIndexForCell(unsigned index, TableViewCell* cell);
    void placeShownCells();
    void recycleCellsOutside(unsigned first, unsigned last);
    void recycleAllCells() { recycleCellsOutside(kInvalidIndex, kInvalidIndex); }
    void dropRecycledCells() { m_cellsFreed.clear(); }

    // Unhighlights the cell under the finger, so that no tap is reported.
    void cancelCellTap();
    void endDrag() override;

private:
    bool isHorizontal() const { return getDirection() == kScrollHorizontal; }
    float distanceFromStart(Point offset) const;
    void recycleCell(unsigned index);
    void rowsChangedFrom(unsigned index);
    void tell(void (TableViewDelegate::*notice)(TableView*, TableViewCell*), TableViewCell* cell);

    WeakRef<TableViewDataSource> m_dataSource;
    WeakRef<TableViewDelegate> m_tableDelegate;
    TableFillOrder m_fillOrder = kFillTopDown;
    ScrollDirection m_measuredDirection = kScrollNone;
    std::vector<float> m_rowStarts{0};  // one more than there are rows
    std::map<unsigned, RefPtr<TableViewCell>> m_cellsUsed;
    std::vector<RefPtr<TableViewCell>> m_cellsFreed;
    unsigned m_touchedIndex = kInvalidIndex;
};

}  // namespace engine
