#pragma once

#include <functional>
#include <string>

#include "components/DTableView.h"
#include "components/LayoutOwner.h"
#include "components/Observing.h"

// Base of a list's cells; `bind` names the members of the cell's layout. A cell observes while it is in view.
class ListCell : public OnStage<engine::TableViewCell>, public LayoutOwner {};

// A table that is its own data source. Cells are made from one layout and reused; the owner only fills them:
//
//     m_list = ListView<MailCell>::addTo(m_pContainer, {620, 130}, "ui/ccb/mail/cell", {this, &MailView::fillCell});
//     m_list->setCount(mails.size());
//
// With an empty layout name the cell's own `init` builds it. `Table` may be any of the game's table views.
template <class Cell, class Table = DTableView>
class ListView : public Table {
public:
    // Takes the cell and the index of its row.
    using CellCallback = Callback<Cell*, unsigned>;

    // Vertical, and empty until `setCount`.
    static ListView* create(engine::Size viewSize, engine::Size cellSize, std::string layout, CellCallback fill) {
        auto* list = engine::construct<ListView>();
        list->m_rows.sizeOf = [cellSize](unsigned) { return cellSize; };
        list->m_rows.layout = std::move(layout);
        list->m_rows.fill = std::move(fill);
        list->Table::init(&list->m_rows, viewSize);
        list->setDelegate(&list->m_rows);
        return list;
    }
    // The same, filling `container`.
    static ListView* addTo(engine::Node* container, engine::Size cellSize, std::string layout, CellCallback fill) {
        ListView* list = create(container->getContentSize(), cellSize, std::move(layout), std::move(fill));
        container->addChild(list);
        return list;
    }

    // Fills every cell in view anew. The list keeps its distance from its first row.
    void setCount(std::size_t count) {
        m_rows.count = static_cast<unsigned>(count);
        reloadData();
    }
    void reloadData() override {
        const float oldHeight = this->getContentSize().height;
        this->recycleAllCells();
        if (this->measureRows()) return;
        engine::Point offset = this->getContentOffset();
        if (this->getVerticalFillOrder() == engine::kFillTopDown) offset.y -= this->getContentSize().height - oldHeight;
        this->setContentOffset(this->restingOffset(offset));
    }

    // A tap on a button inside a cell is also a tap on the cell.
    void setOnTap(CellCallback onTap) { m_rows.onTap = std::move(onTap); }
    // For rows of differing sizes; asked at each reload.
    void setCellSizes(std::function<engine::Size(unsigned)> sizeOf) { m_rows.sizeOf = std::move(sizeOf); }
    // Null unless that row is in view.
    Cell* cellAt(unsigned index) const { return static_cast<Cell*>(this->cellAtIndex(index)); }

    // Brings the row as near to the top or left edge as it can get.
    void scrollToRow(unsigned index, bool animated = false) {
        if (index >= this->getRowCount()) return;
        const engine::Point corner = this->offsetFromIndex(index);
        const float top = corner.y + this->rowExtent(index);
        this->setContentOffset(this->restingOffset({-corner.x, this->getViewSize().height - top}), animated);
    }

private:
    struct Rows final : engine::TableViewDataSource, engine::TableViewDelegate {
        unsigned numberOfCellsInTableView(engine::TableView*) override { return count; }
        engine::Size tableCellSizeForIndex(engine::TableView*, unsigned index) override { return sizeOf(index); }
        engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned index) override {
            auto* cell = static_cast<Cell*>(table->dequeueCell());
            if (!cell && !(cell = makeCell())) return nullptr;
            cell->setIdx(index);
            fill(cell, index);
            return cell;
        }
        void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override {
            onTap(static_cast<Cell*>(cell), cell->getIdx());
        }

        Cell* makeCell() const {
            Cell* cell = engine::make<Cell>();
            return cell && (layout.empty() || cell->addLayout(layout)) ? cell : nullptr;
        }

        unsigned count = 0;
        std::function<engine::Size(unsigned)> sizeOf;
        std::string layout;
        CellCallback fill, onTap;
    };

    Rows m_rows;
};
