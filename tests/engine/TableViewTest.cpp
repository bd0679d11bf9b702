/*
 * Drives a TableView through simulated touches and checks offsets, pixels, taps and the number of
 * cells built. The fixture is the table's data source and delegate at once: it hands out row
 * counts, lengths and cells, and collects the index of each tapped cell. A test sets `lengths` if
 * it needs them, calls show() to put a table on the stage, then touches it in stage coordinates.
 */
#include "engine/scene/LayerColor.h"
#include "engine/widget/TableView.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A 300 x 300 table at (100, 100), of red cells that are 100 long unless `lengths` says otherwise.
struct Table : testing::Test, TableViewDataSource, TableViewDelegate {
    unsigned numberOfCellsInTableView(TableView*) override { return rows; }
    Size tableCellSizeForIndex(TableView*, unsigned index) override {
        const float length = index < lengths.size() ? lengths[index] : 100;
        return {length, length};
    }
    TableViewCell* tableCellAtIndex(TableView* view, unsigned) override {
        // Recycled cells go back unchanged, so cellsMade counts only the times the table had no
        // cell to reuse.
        if (TableViewCell* cell = view->dequeueCell()) return cell;
        ++cellsMade;
        TableViewCell* cell = TableViewCell::create();
        cell->addChild(LayerColor::create({255, 0, 0, 255}, 100, 100));
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { tapped.push_back(cell->getIdx()); }

    // Sets `rows` before the table exists, since the table asks this fixture for its rows. A
    // second call adds another table, and `table` then points to the new one.
    void show(unsigned count) {
        rows = count;
        table = stage.add(TableView::create(this, {300, 300}), {100, 100});
        table->setDelegate(this);
        table->setTouchEnabled(true);
    }

    test::Stage stage;
    TableView* table = nullptr;
    unsigned rows = 0, cellsMade = 0;
    std::vector<float> lengths;
    std::vector<unsigned> tapped;
};

TEST_F(Table, TapsFindTheRowInEveryOrderAndDirection) {
    lengths = {50, 150, 60};
    show(3);
    // The rows take 260 of the 300 points and lie against the top edge at y = 400. Downwards, row
    // 0 covers 350 to 400, row 1 200 to 350 and row 2 140 to 200, so the tap at 110 hits nothing.
    for (float y : {390.f, 340.f, 150.f, 110.f}) stage.tap({200, y});
    table->setVerticalFillOrder(kFillBottomUp);
    // Bottom up, the block stays at the top but is reversed: 390 finds row 2, 150 finds row 0 and
    // 110 is still empty.
    for (float y : {390.f, 150.f, 110.f}) stage.tap({200, y});
    table->setDirection(kScrollHorizontal);
    // Sideways, row 0 spans 100 to 150 and row 1 150 to 300, so 160 finds row 1. 390 lies past the
    // last row, which ends at 360, and 90 lies outside the table.
    for (float x : {160.f, 390.f, 90.f}) stage.tap({x, 200});
    EXPECT_THAT(tapped, ElementsAre(0, 1, 2, 2, 0, 1));
}

TEST_F(Table, ADragScrollsWithTheFingerClipsAndIsNoTap) {
    show(10);
    stage.drag({150, 150}, {170, 300});
    stage.run(1);
    // Ten rows are 1000 long, so the table opens at 300 - 1000 = -700. The finger's 150 points up
    // give -550, and its 20 points sideways count for nothing.
    EXPECT_EQ(table->getContentOffset(), Point(0, -550));
    EXPECT_TRUE(tapped.empty());
    // The view now covers 550 to 850 of the content, while row 0 lies at 900 to 1000 and has given
    // up its cell.
    EXPECT_FALSE(table->cellAtIndex(0));
    EXPECT_THAT(stage.pixel(150, 395), test::looksLike(kRed));
    // Row 1 reaches 50 points above the table's top edge at 400, so only clipping keeps this pixel
    // black.
    EXPECT_THAT(stage.pixel(150, 405), test::looksLike(kBlack));
}

TEST_F(Table, AFlingCoastsAndBouncesBackAtTheEnd) {
    show(8);
    stage.fling({150, 120}, {150, 390});
    float farthest = -1000;
    for (int frame = 0; frame < 120; ++frame) {
        stage.runFrames();
        farthest = std::max(farthest, table->getContentOffset().y);
    }
    // The fling has to carry the content past its end at 0, but by less than 100, before it
    // settles there.
    EXPECT_GT(farthest, 0);
    EXPECT_LT(farthest, 100);
    EXPECT_EQ(table->getContentOffset().y, 0);

    table->setBounceable(false);
    stage.press({150, 120});
    stage.moveTo({150, 300});
    EXPECT_EQ(table->getContentOffset().y, 0);
}

TEST_F(Table, TenThousandRowsNeedNoMoreCellsThanFifty) {
    for (unsigned count : {50, 10'000}) {
        cellsMade = 0;
        show(count);
        table->setContentOffsetInDuration({}, 2);
        stage.run(2.1);
        EXPECT_TRUE(table->cellAtIndex(count - 1));
        // A view of 300 cuts across at most four rows of 100, so four cells serve the whole way to
        // the last row, whatever the count.
        EXPECT_EQ(cellsMade, 4u);
    }
}

TEST_F(Table, RowsMayGoWhileAFingerIsDown) {
    show(5);
    stage.press({150, 150});
    // The data source shrinks before the table is told, so both agree on four rows while the
    // finger is still down.
    rows = 4;
    table->removeCellAtIndex(0);
    stage.release({150, 150});
    EXPECT_TRUE(tapped.empty());
    rows = 0;
    // The data already has no rows, but the table has not reloaded yet: the update of a row that
    // is gone has to pass without harm.
    table->updateCellAtIndex(1);
    table->reloadData();
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 0u);
}

}  // namespace
