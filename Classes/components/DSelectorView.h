#pragma once

#include "engine/widget/TableView.h"
#include "utils/Core.h"

// A top-down list whose rows curve away to the right and fade with their distance from the middle of the view.
class DSelectorView : public engine::TableView {
public:
    static DSelectorView* create(engine::TableViewDataSource* source, engine::Size viewSize,
                                 Node* container = nullptr) {
        return engine::make<DSelectorView>(source, viewSize, container);
    }

    // Keeps the offset.
    void reloadData() override;
    void updateCellPositions() { reloadData(); }

    // Adds room for the first and the last row to reach the middle.
    void setContentSize(const engine::Size& size) override;
    void setDirection(engine::ScrollDirection direction) override { ScrollView::setDirection(direction); }
    void setVerticalFillOrder(engine::TableFillOrder order) override;
    engine::TableViewCell* cellForTouch(engine::Touch* touch) const override;

private:
    void showCellsInView() override;
    void _setIndexForCell(unsigned index, engine::TableViewCell* cell) override;
    unsigned rowOrLast(engine::Point offset) const;

    unsigned m_nTopIndex = 0;
};
