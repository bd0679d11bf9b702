/*
 * Scrolls a table a little in each iteration, with a data source that counts the cells it has to
 * create. `Rows` reuses a cell whenever the table has one to give back, so the count shows whether
 * recycling works.
 */
#include <benchmark/benchmark.h>

#include "engine/widget/TableView.h"

using namespace engine;

namespace {

constexpr Size kView{640, 800}, kRow{640, 100};

struct Rows : TableViewDataSource {
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return kRow; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        if (TableViewCell* cell = table->dequeueCell()) return cell;
        ++cellsMade;
        return TableViewCell::create();
    }

    unsigned count = 0, cellsMade = 0;
};

// One frame of scrolling; "cells" is how many were ever made, and must not grow with the rows.
void TableScroll(benchmark::State& state) {
    AutoreleasePool outer;
    Rows rows;
    rows.count = static_cast<unsigned>(state.range(0));
    TableView* table = TableView::create(&rows, kView);
    for (auto _ : state) {
        AutoreleasePool frame;
        // At 37 points a step, a row of 100 passes in just under three steps, so some steps bring
        // in a new row and others only move. Past zero the offset starts again from its minimum.
        const Point next = table->getContentOffset() + Point(0, 37);
        table->setContentOffset(next.y > 0 ? table->minContainerOffset() : next);
    }
    state.counters["cells"] = rows.cellsMade;
}
BENCHMARK(TableScroll)->Arg(50)->Arg(10'000);

}  // namespace
