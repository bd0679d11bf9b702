#pragma once

#include <cstdint>

#include "engine/widget/TableView.h"
#include "utils/Core.h"

// The table of every list in the game. Its touches come through DTouchDelegate, a reload keeps its offset, and as cells
// go by it frees idle textures once they pass the budget of the cache. Most screens want ListView.
class DTableView : public engine::TableView {
public:
    static DTableView* create(engine::TableViewDataSource* source, engine::Size viewSize, Node* container = nullptr) {
        return engine::make<DTableView>(source, viewSize, container);
    }

    void reloadData() override;
    void updateCellAtIndex(unsigned index) override;
    // Stops scrolling, and brings the offset within its limits.
    void updateContentOffset();
    // After the height of that cell has changed: the top of a vertical list stays put, unless the cell would be cut.
    void updateCellPositions(engine::TableViewCell* cell);
    void releaseCellsFreed() { dropRecycledCells(); }
    // Idle textures over the budget are freed whenever more than that many cells have been refreshed.
    void SetCollectgarbage(std::uint16_t refreshes);

    void registerWithTouchDispatcher() override {}
    void ccTouchMoved(engine::Touch* touch) override;

private:
    std::uint16_t m_nCollectGarbage = 10;
    unsigned m_nRefreshCount = 0;
};

// A pager: a swipe of more than a fifth of a cell moves exactly one cell.
class DStepTableView : public DTableView {
public:
    static DStepTableView* create(engine::TableViewDataSource* source, engine::Size viewSize,
                                  Node* container = nullptr) {
        return engine::make<DStepTableView>(source, viewSize, container);
    }

    virtual int getCurrentPage() const;
    // Ends a swipe at that world point.
    virtual void fixPosition(engine::Point point);

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

private:
    int m_nCurrentPage = 0;
    engine::Point m_tBeganPoint;
    bool m_dragged = false;
};
