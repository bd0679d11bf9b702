#include "components/DEditBox.h"
#include "components/DLoadingTableView.h"
#include "components/DRoot.h"
#include "engine/base/Text.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/NineSlice.h"
#include "model/guild/GuildModel.h"
#include "scenes/game/guild/GuildApplyTable.h"
#include "scenes/game/guild/GuildCreateView.h"
#include "scenes/game/guild/GuildLogTable.h"
#include "scenes/game/guild/GuildMallView.h"
#include "scenes/game/guild/GuildNoticeView.h"
#include "scenes/game/guild/GuildSearchView.h"
#include "scenes/game/guild/GuildView.h"
#include "tests/social/Social.h"
#include "utils/TimeUtil.h"

using test::feedReply;

namespace {

class GuildViews : public test::Social {
protected:
    GuildViews() { becomePlayer(812); }
    ~GuildViews() override { TimeUtil::init("UTC"); }

    GuildModel* guild() const { return models()->getGuildModel(); }
};

std::string times(const char* text, unsigned count) {
    std::string repeated;
    for (unsigned i = 0; i < count; ++i) repeated += text;
    return repeated;
}

// Rows for a paging table, all of one height.
struct Rows : engine::TableViewDataSource {
    unsigned numberOfCellsInTableView(engine::TableView*) override { return count; }
    engine::Size cellSizeForTable(engine::TableView*) override { return {640, 110}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, unsigned) override {
        return engine::make<engine::TableViewCell>();
    }
    unsigned count = 0;
};

bool showsVisibly(engine::Node* node, const std::string& text) {
    if (!node->isVisible()) return false;
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) return true;
    return node->getChildren().find([&](engine::Node* child) { return showsVisibly(child, text); }) != nullptr;
}

}  // namespace

// Names and announcements are cut on return at their byte limits, never inside a character.
TEST_F(GuildViews, TypedTextIsCutAtWholeCharacters) {
    struct Case {
        std::string typed, kept;
    };
    const Case names[] = {
        {times("a", 30), times("a", 27)},
        {times("月", 10), times("月", 9)},
        {"a" + times("月", 9), "a" + times("月", 8)},    // a character from byte 25 to 27
        {"ab" + times("月", 9), "ab" + times("月", 8)},  // one from byte 26
        {times("é", 14), times("é", 13)},                // two bytes each: byte 26 begins one
    };
    GuildCreateView* create = GuildCreateView::create();
    GuildSearchView* search = GuildSearchView::create();
    ASSERT_TRUE(create && search);
    auto* box = engine::EditBox::create({200, 40}, engine::NineSlice::create());
    for (const Case& each : names) {
        for (engine::EditBoxDelegate* view : std::initializer_list<engine::EditBoxDelegate*>{create, search}) {
            box->setText(each.typed);
            view->editBoxReturn(box);
            EXPECT_EQ(box->getText(), each.kept) << each.typed;
        }
    }

    GuildNoticeView* notice = GuildNoticeView::create();
    ASSERT_TRUE(notice);
    auto* text = DEditBox::create({200, 40}, engine::NineSlice::create());
    for (const Case& each : {Case{times("a", 100), times("a", 90)}, Case{times("月", 31), times("月", 30)},
                             Case{"a" + times("月", 30), "a" + times("月", 29)}}) {
        text->setText(each.typed);
        notice->editBoxReturn(text);
        EXPECT_EQ(text->getText(), each.kept) << each.typed;
    }
}

// The log's rows are the days that its dates show, in the game's zone, not in UTC.
TEST_F(GuildViews, LogDaysFollowTheGamesZone) {
    TimeUtil::init("Asia/Shanghai");
    const unsigned midnight = TimeUtil::getStartTimeOfTomorrow(serverTime());  // 16:00 UTC
    feedReply("Guild_getLogs", fmt::format(R"({{'guildLogs':[{{'id':1,'ts':{},'type':1,'params':{{'new':'Ann'}}}},
        {{'id':2,'ts':{},'type':1,'params':{{'new':'Bo'}}}},{{'id':3,'ts':{},'type':1,'params':{{'new':'Cy'}}}}]}})",
                                           midnight - 1800, midnight + 1800, midnight + 9 * 3600));
    ArrayOf<engine::Array> days(guild()->getGuildLog());
    ASSERT_EQ(days.size(), 2u) << "00:30 and 09:00 fall on one day there, though not in UTC";
    EXPECT_EQ(days.at(0)->count(), 2u);
    auto* late = static_cast<guild::GuildLog*>(days.at(1)->objectAtIndex(0));
    EXPECT_EQ(TimeUtil::formatTime(late->getTs(), "%H:%M"), "23:30");
}

// A player's name in a log line is text, whatever brackets it holds.
TEST_F(GuildViews, LogLinesEscapeNames) {
    const std::string name = "[color=FFFF0000]Eve[/color]";
    feedReply("Guild_getLogs", fmt::format(R"({{'guildLogs':[{{'id':1,'ts':{},'type':3,
        'params':{{'out':'{}','act':'Bo'}}}},{{'id':2,'ts':{},'type':9}}]}})",
                                           serverTime(), name, serverTime() - 1));
    auto* day = static_cast<engine::Array*>(guild()->getGuildLog()->objectAtIndex(0));
    const std::string line = guildLogLine(static_cast<guild::GuildLog*>(day->objectAtIndex(0)));
    EXPECT_NE(line.find(engine::escapeMarkup(name)), std::string::npos) << line;
    EXPECT_EQ(guildLogLine(static_cast<guild::GuildLog*>(day->objectAtIndex(1))), "") << "a kind without a line";
}

// With step 5, 4 open slots, 2 locked and at most 12.
TEST_F(GuildViews, TheShopOpensSlotsWithTheGuildsLevel) {
    EXPECT_EQ(GuildMallView::slotCount(1), 6u);
    EXPECT_EQ(GuildMallView::slotCount(7), 7u);
    EXPECT_EQ(GuildMallView::slotCount(40), 12u);
}

// After a page, the end is reached when the rows are not a whole number of pages; no pull leaves the offset alone.
TEST_F(GuildViews, APagingTableEndsAtAPageThatIsNotFull) {
    Rows rows;
    DLoadingTableView* table = DLoadingTableView::create(&rows, {640, 550});
    ASSERT_TRUE(table);
    table->setPageSize(20);
    for (auto [count, end] : {std::pair{40u, false}, {47u, true}, {0u, false}}) {
        rows.count = count;
        table->reloadData();
        const engine::Point offset = table->getContentOffset();
        table->endLoading();
        EXPECT_EQ(table->getReachTheEnd(), end) << count;
        EXPECT_EQ(table->getContentOffset().y, offset.y) << count;
    }
}

// A pull past the last row asks for a page and shows the loading row under it; with paging switched off, as while
// search results are shown, the row is hidden and the same pull asks for nothing.
TEST_F(GuildViews, PagingSwitchedOffHidesTheLoadingRowAndAsksForNoPage) {
    struct Pages : DLoadingTableViewDelegate {
        void startLoading() override { ++asked; }
        int asked = 0;
    };
    DRoot* root = stage.add(DRoot::create());  // passes touches on as the game's scenes do
    for (bool enabled : {true, false}) {
        Rows rows;
        rows.count = 10;
        Pages pages;
        DLoadingTableView* table = DLoadingTableView::create(&rows, {640, 550});
        ASSERT_TRUE(table);
        root->addChild(table);
        table->setLoadingDelegate(&pages);
        table->setLoadingEnabled(enabled);
        table->setContentOffset({0, 0});  // the last row at the bottom
        stage.drag({320, 100}, {320, 100 + 4 * DLoadingTableView::kPullDistance});
        engine::Node* row = table->getContainer()->getChildren().find(
            [](engine::Node* child) { return dynamic_cast<DLayer*>(child) != nullptr; });
        ASSERT_TRUE(row);
        EXPECT_EQ(row->isVisible(), enabled);
        EXPECT_EQ(pages.asked, enabled ? 1 : 0);
        EXPECT_EQ(table->isLoading(), enabled);
        table->removeFromParent();
    }
}

// The model's timed reset drops the applications under a table that shows them: reloaded, it shows no stale rows.
TEST_F(GuildViews, ListsDroppedByTheTimedResetShowEmpty) {
    feedReply("Guild_applyList",
              "{'guildApplys':[{'id':1,'uid':5,'name':'Ann','fight':9},{'id':2,'uid':6,'name':'Bo','fight':3}]}");
    GuildApplyTable* table = GuildApplyTable::create({640, 550});
    ASSERT_TRUE(table);
    stage.scene()->addChild(table);
    auto* list = dynamic_cast<engine::TableView*>(
        table->getChildren().find([](engine::Node* child) { return dynamic_cast<engine::TableView*>(child); }));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getRowCount(), 2u);
    guild()->reset();
    list->reloadData();
    EXPECT_FALSE(showsVisibly(table, "Ann"));
    table->updateView();
    EXPECT_EQ(list->getRowCount(), 0u);
    table->removeFromParent();
}

// The announcement scrolls by as the president wrote it, brackets and all.
TEST_F(GuildViews, TheAnnouncementIsShownAsText) {
    guild()->getGuildInfo()->setAnnouncement("[color=FFFF0000]All hail[/color]");
    GuildView* home = GuildView::create();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->getMarqueeText()->getValue(), engine::escapeMarkup("[color=FFFF0000]All hail[/color]"));
}
