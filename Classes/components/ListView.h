#pragma once

#include <functional>
#include <string>
#include <vector>

#include "components/DTableView.h"
#include "components/LayoutOwner.h"
#include "components/Observing.h"

template <class Cell, class Table>
class ListView;

// Base of a list's cells; `bind` names the members of the cell's layout. A cell observes while it is in view.
class ListCell : public OnStage<engine::TableViewCell>, public LayoutOwner {
private:
    template <class Cell, class Table>
    friend class ListView;

    const void* m_maker = nullptr;  // the list that made it
    unsigned m_rowKind = 0;         // which of its list's kinds of row it was made for
};

// A table that is its own data source. Cells are made from one layout and reused; the owner only fills them:
//
//     m_list = ListView<MailCell>::addTo(m_pContainer, {620, 130}, "ui/ccb/mail/cell", {this, &MailView::fillCell});
//     m_list->setCount(mails.size());
//
// Rows of several kinds share a base class; each kind has its own layout and its own filling, and a recycled cell
// serves only rows of its kind:
//
//     m_list = ListView<MapRow>::addTo(m_pNodeChild, sizeOfRow, [this](unsigned row) { return row == 0 ? 0 : 1; });
//     m_list->addKind<AllStarAwardCell>("ui/ccb/pve/pvePowerRewardNode", {this, &MapView::fillAllStar});
//     m_list->addKind<MapViewCell>("ui/ccb/pve/PveMapNode", {this, &MapView::fillStage});
//
// With an empty layout name the cell's own `init` builds it. `Table` may be any of the game's table views.
template <class Cell, class Table = DTableView>
class ListView : public Table {
public:
    static_assert(std::is_base_of_v<ListCell, Cell>);

    // Takes the cell and the index of its row.
    using CellCallback = Callback<Cell*, unsigned>;
    using SizeOf = std::function<engine::Size(unsigned row)>;
    // The kind of a row: the place of its `addKind` among them.
    using KindOf = std::function<unsigned(unsigned row)>;

    // Vertical, and empty until `setCount`.
    static ListView* create(engine::Size viewSize, engine::Size cellSize, std::string layout, CellCallback fill) {
        ListView* list = create(viewSize, [cellSize](unsigned) { return cellSize; }, {});
        list->template addKind<Cell>(std::move(layout), std::move(fill));
        return list;
    }
    // Rows of several kinds, which `addKind` adds.
    static ListView* create(engine::Size viewSize, SizeOf sizeOf, KindOf kindOf) {
        auto* list = engine::construct<ListView>();
        list->m_rows.sizeOf = std::move(sizeOf);
        list->m_rows.kindOf = std::move(kindOf);
        list->Table::init(&list->m_rows, viewSize);
        list->setDelegate(&list->m_rows);
        return list;
    }
    // The same, filling `container`.
    static ListView* addTo(engine::Node* container, engine::Size cellSize, std::string layout, CellCallback fill) {
        return added(container, create(container->getContentSize(), cellSize, std::move(layout), std::move(fill)));
    }
    static ListView* addTo(engine::Node* container, SizeOf sizeOf, KindOf kindOf) {
        return added(container, create(container->getContentSize(), std::move(sizeOf), std::move(kindOf)));
    }

    // A kind of row, made from its own layout and filled by its own callback; kinds count from 0 in the order added.
    template <class Kind>
    void addKind(std::string layout, Callback<Kind*, unsigned> fill) {
        static_assert(std::is_base_of_v<Cell, Kind>);
        m_rows.kinds.push_back(
            {std::move(layout), [] { return engine::make<Kind>(); },
             [fill = std::move(fill)](Cell* cell, unsigned row) { fill(static_cast<Kind*>(cell), row); }});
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
    void setCellSizes(SizeOf sizeOf) { m_rows.sizeOf = std::move(sizeOf); }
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
    struct Kind {
        std::string layout;
        std::function<Cell*()> make;
        std::function<void(Cell*, unsigned)> fill;
    };

    struct Rows final : engine::TableViewDataSource, engine::TableViewDelegate {
        unsigned numberOfCellsInTableView(engine::TableView*) override { return count; }
        engine::Size tableCellSizeForIndex(engine::TableView*, unsigned index) override { return sizeOf(index); }
        // Another table may be served too (a script's, say): only cells that this list made are taken for its own.
        engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned index) override {
            const unsigned kind = kindOf ? kindOf(index) : 0;
            if (kind >= kinds.size()) {
                logError("a list has no kind {} for its row {}", kind, index);
                return nullptr;
            }
            auto* cell = static_cast<Cell*>(table->dequeueCell([this, kind](const engine::TableViewCell& spare) {
                const auto* own = dynamic_cast<const Cell*>(&spare);
                return own && own->m_maker == this && own->m_rowKind == kind;
            }));
            if (!cell && !(cell = makeCell(kind))) return nullptr;
            cell->setIdx(index);
            kinds[kind].fill(cell, index);
            return cell;
        }
        void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override {
            auto* own = dynamic_cast<Cell*>(cell);
            if (own && own->m_maker == this) onTap(own, cell->getIdx());
        }

        Cell* makeCell(unsigned kind) const {
            Cell* cell = kinds[kind].make();
            if (!cell || (!kinds[kind].layout.empty() && !cell->addLayout(kinds[kind].layout))) return nullptr;
            cell->m_maker = this;
            cell->m_rowKind = kind;
            return cell;
        }

        unsigned count = 0;
        SizeOf sizeOf;
        KindOf kindOf;
        std::vector<Kind> kinds;
        CellCallback onTap;
    };

    static ListView* added(engine::Node* container, ListView* list) {
        container->addChild(list);
        return list;
    }

    Rows m_rows;
};
