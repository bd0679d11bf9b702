/*
 * Declares the list of guilds to join and its row. The row keeps the guild it shows and passes
 * taps on through GuildJoinCellDelegate, which the view implements. The view is also the delegate
 * of its own search and details pages and of the loading table, while its own delegate is the
 * screen that hosts the popups. Paging rests on m_rowsBeforePage, which has to be set before a
 * page is asked for.
 */
#pragma once

#include "components/DLayer.h"
#include "components/DLoadingTableView.h"
#include "components/ListView.h"
#include "components/SubView.h"
#include "model/guild/GuildRecords.h"
#include "scenes/game/guild/GuildDelegates.h"
#include "utils/JsonView.h"

class DButton;
class GuildDetailsView;
class GuildModel;
class GuildSearchView;
namespace engine {
class BitmapLabel;
}

// A guild of the list to join: its rank, level and members; opened, the doors to its details and to applying.
class GuildJoinCell : public ListCell {
public:
    void setDelegate(GuildJoinCellDelegate* delegate) { m_delegate = delegate; }
    void setData(guild::GuildBasics* guild);
    // Also sets the state that callBackApply reads to choose between applying and cancelling.
    void setApplied(bool applied);
    void setRank(unsigned rank);
    void setExpanded(bool expanded);
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }

private:
    void bind(LayoutBinder& layout) override;
    void callBackDetails();
    void callBackApply();

    WeakRef<GuildJoinCellDelegate> m_delegate;
    // A strong reference, so that the pointer comparison in setData cannot meet a new guild at the
    // address of a freed one.
    RefPtr<guild::GuildBasics> m_guild;
    // Kept beside the label because it is passed on when the details are opened.
    unsigned m_rank = 0;
    RefPtr<engine::Node> m_pContainer, m_pExpand, m_pApplied, m_pFontApply, m_pFontCancel;
    RefPtr<engine::Label> m_pName;
    RefPtr<engine::BitmapLabel> m_pRank, m_pLevel, m_pCount;
    RefPtr<DButton> m_pDetails, m_pApply;
    RefPtr<engine::MenuItem> m_pSelectButton;
};

// The guilds of the server, 20 a page as the list is pulled past its end, or the results of a search by name.
class GuildJoinView : public DLayer,
                      public LayoutOwner,
                      public GuildJoinCellDelegate,
                      public GuildSearchViewDelegate,
                      public GuildDetailsViewDelegate,
                      public DLoadingTableViewDelegate {
public:
    // Has to match the number of rows the server sends: with smaller pages the list would be taken
    // for finished after the first one.
    static constexpr unsigned kPageSize = 20;

    static GuildJoinView* create() { return engine::make<GuildJoinView>(); }
    bool init();
    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;

    GuildJoinViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GuildJoinViewDelegate* delegate) { m_delegate = delegate; }

    void updateView();
    void startLoading() override;
    void searchGuildWithName(const std::string& name) override;
    void closeGuildSearchView() override;
    void willApplyForTheGuild(unsigned guildId, unsigned act) override;
    void willShowGuildDetails(unsigned guildId, unsigned rank) override;
    void closeGuildDetailsView() override;

private:
    using Table = ListView<GuildJoinCell, DLoadingTableView>;

    void bind(LayoutBinder& layout) override;
    void fillCell(GuildJoinCell* cell, unsigned index);
    void onTouch(GuildJoinCell* cell);
    void onPage(JsonView args, JsonView reply);
    void onSearched(JsonView args, JsonView reply);
    void onApplied(JsonView args, JsonView reply);
    void callBackSearch();
    void callBackCancel();
    void requestFirstPage();
    unsigned rowCount() const;

    WeakRef<GuildJoinViewDelegate> m_delegate;
    GuildModel* m_model = nullptr;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<Table> m_table;
    SubView<GuildSearchView> m_search;
    SubView<GuildDetailsView> m_details;
    // Index of the open row, -1 for none. Both the row height and the cell's look are taken from
    // it, so the two stay in step.
    int m_expanded = -1;
    unsigned m_rowsBeforePage = 0;
    // Set by callBackCancel and cleared by the next updateView, so one reset scrolls the table
    // once.
    bool m_scrollToTop = false;
};
