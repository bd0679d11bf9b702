/*
 * Drives table views by touches and reloads, then checks offsets, clicks, row positions and the
 * freeing of textures. The fixture is both data source and delegate: tables ask it for their rows,
 * and it notes the buttons and rows that are touched. The offset is the lower edge of the content,
 * so a table showing its first row stands at 400 minus the content's height, which is -600 for ten
 * rows.
 */
#include "components/DSelectorView.h"
#include "components/DTableView.h"
#include "engine/render/TextureCache.h"
#include "tests/toolkit/Toolkit.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Rows of 400 x 100 with a button at their left end.
struct Tables : Toolkit, TableViewDataSource, TableViewDelegate {
    unsigned numberOfCellsInTableView(TableView*) override { return rows; }
    Size tableCellSizeForIndex(TableView*, unsigned index) override { return {400, index == tallRow ? 250.f : 100.f}; }
    TableViewCell* tableCellAtIndex(TableView*, unsigned index) override {
        TableViewCell* cell = TableViewCell::create();
        cell->addChild(button("button " + std::to_string(index), {50, 50}));
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        notes.push_back("row " + std::to_string(cell->getIdx()));
    }

    template <class Table = DTableView>
    Table* show(unsigned count) {
        // Set before the table is created, since the table is handed its data source there.
        rows = count;
        Table* table = add(Table::create(this, {400, 400}));
        table->setDelegate(this);
        return table;
    }

    unsigned rows = 0, tallRow = kInvalidIndex;
};

TEST_F(Tables, ADragFromAButtonScrollsAndDoesNotClick) {
    DTableView* table = show(10);
    stage.drag({50, 150}, {50, 200});
    EXPECT_EQ(table->getContentOffset().y, -550);
    stage.drag({250, 150}, {280, 150});
    stage.tap({50, 420});  // on the clipped part of the first row
    EXPECT_TRUE(notes.empty());
    // Less than 8 points of movement still count as a tap, and both the button and its row hear
    // it.
    stage.drag({50, 200}, {55, 206});
    EXPECT_THAT(notes, ElementsAre("button 2", "row 2"));
}

TEST_F(Tables, AReloadKeepsTheOffsetWithinItsLimits) {
    DTableView* table = show(0);
    // Twelve rows leave -600 alone, nine allow no less than 400 - 900 = -500, and two are shorter
    // than the view, so they hang from its top at 200.
    for (auto [count, offset] : {std::pair{10, -600}, {12, -600}, {9, -500}, {2, 200}}) {
        rows = count;
        table->reloadData();
        EXPECT_EQ(table->getContentOffset().y, offset) << count;
    }
}

TEST_F(Tables, AGrowingRowIsScrolledJustIntoView) {
    DTableView* table = show(10);
    tallRow = 3;
    // Row 3 now reaches from 300 to 550 below the top, 150 more than the view shows. The table
    // moves by just that much, which puts the row's lower edge at 0 and row 2 on top of it at 250.
    table->updateCellPositions(table->cellAtIndex(3));
    EXPECT_EQ(table->cellAtIndex(3)->convertToWorldSpace({}).y, 0);
    EXPECT_EQ(table->cellAtIndex(2)->convertToWorldSpace({}).y, 250);
}

TEST_F(Tables, EveryEleventhRefreshFreesIdleTexturesOverTheBudget) {
    DTableView* table = show(1);
    table->SetCollectgarbage(10);
    auto addIdle = [](const std::string& key, int side) {
        // Lets go of temporary references at the end of the call, so that the cache alone holds
        // the texture and it counts as idle.
        AutoreleasePool pool;
        TextureCache::shared()->addImage(Image(side, side, {}), key);
    };
    auto refreshTwice = [table] {
        table->updateCellAtIndex(0);
        // There is no row 1, and this call must not count as a refresh, or the textures would go
        // in the sixth round and not the eleventh.
        table->updateCellAtIndex(1);
    };
    addIdle("idle", 2);
    for (int refresh = 1; refresh <= 11; ++refresh) refreshTwice();
    EXPECT_NE(TextureCache::shared()->textureForKey("idle"), nullptr);

    addIdle("large", 4200);  // past the budget on its own
    for (int refresh = 1; refresh <= 11; ++refresh) {
        refreshTwice();
        EXPECT_EQ(TextureCache::shared()->textureForKey("idle") == nullptr, refresh == 11);
        EXPECT_EQ(TextureCache::shared()->textureForKey("large") == nullptr, refresh == 11);
    }
}

TEST_F(Tables, AStepTableTurnsOnePageBeyondAFifth) {
    auto* pager = show<DStepTableView>(3);
    pager->setDirection(kScrollHorizontal);
    // A fifth of 400 points is 80: 76 points fall back and 84 turn the page. A share of 0 is a
    // plain tap, the source of the one note, and the last page stays where it is.
    for (auto [share, page] : {std::pair{0.19f, 0}, {0.21f, 1}, {0.f, 1}, {0.95f, 2}, {0.5f, 2}}) {
        swipe(share);
        EXPECT_EQ(pager->getCurrentPage(), page) << share;
        EXPECT_EQ(pager->getContentOffset().x, -400 * page) << share;
    }
    EXPECT_THAT(notes, ElementsAre("row 1"));

    // Page 2 is gone after the reload, so the pager stands on page 1, and one swipe back leads to
    // 0.
    rows = 2;
    pager->reloadData();
    swipe(-0.3f);
    EXPECT_EQ(pager->getCurrentPage(), 0);
}

TEST_F(Tables, ThePickerCurvesAndFadesAroundItsMiddle) {
    auto* picker = show<DSelectorView>(10);
    stage.drag({300, 50}, {300, 250});
    picker->reloadData();
    const auto opacity = [&](unsigned row) { return picker->cellAtIndex(row)->getChildren().front()->getOpacity(); };
    // Row 2 is in the middle at full opacity; rows 0 and 4, two rows away on either side, fade
    // alike.
    EXPECT_THAT((std::vector<int>{opacity(0), opacity(2), opacity(4)}), ElementsAre(63, 255, 63));
    EXPECT_NEAR(picker->cellAtIndex(4)->getPositionX(), 40, 0.01);
    stage.tap({50, 150});
    EXPECT_THAT(notes, ElementsAre("button 2", "row 2"));
}

}  // namespace
