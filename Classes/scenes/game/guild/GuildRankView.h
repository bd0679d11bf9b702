/*
 * Declares the ranking from the row up: a cell that draws one record, a table that feeds cells
 * from the model, and a view that holds two such tables in tabs. The table reports a tapped guild
 * through GuildRankTableDelegate, which the view implements, and the view passes its own delegate
 * on when it opens the details. Delegates are weak references, while nodes and records are counted
 * ones.
 */
#pragma once

#include "components/DLayer.h"
#include "components/DLoadingTableView.h"
#include "components/ListView.h"
#include "components/SubView.h"
#include "scenes/game/guild/GuildDelegates.h"
#include "utils/JsonView.h"

class DTabView;
class GuildDetailsView;
class GuildModel;
namespace engine {
class BitmapLabel;
}

class GuildRankTableDelegate {
public:
    virtual void willShowGuildDetails(unsigned guildId, unsigned rank) = 0;

protected:
    // Protected, so nobody can delete an object through this interface; its owner does that
    // through the real type.
    virtual ~GuildRankTableDelegate() = default;
};

// A row of the ranking: a guild with its level and members, or a member of the player's guild with his contribution.
class GuildRankCell : public ListCell {
public:
    void setData(engine::Object* record);
    void setRank(unsigned rank);
    unsigned getRank() const { return m_rank; }
    // The record last given to setData, or null before that. The table casts it back to a guild
    // when the row is tapped.
    engine::Object* getData() const { return m_record; }

private:
    void bind(LayoutBinder& layout) override;

    // Counted, so the record outlives a change of the model's list for as long as the cell shows
    // it.
    RefPtr<engine::Object> m_record;
    // Ranks count from 1; 0 means that none has been set.
    unsigned m_rank = 0;
    RefPtr<engine::BitmapLabel> m_pRank, m_pLevel, m_pCount, m_pContribution;
    RefPtr<engine::Label> m_pName;
    RefPtr<engine::Node> m_pGuildRow, m_pUserRow;
};

// One list of the ranking: the server's guilds, paged, or the player's guild's members.
class GuildRankTable : public DLayer, public DLoadingTableViewDelegate {
public:
    enum Type { kGuilds = 0, kMembers = 1 };

    static GuildRankTable* create(engine::Size size) { return engine::make<GuildRankTable>(size); }
    bool init(engine::Size size);
    void onEnter() override;

    void setDelegate(GuildRankTableDelegate* delegate) { m_delegate = delegate; }
    void setType(unsigned type);
    void updateView();
    void startLoading() override;

private:
    using Table = ListView<GuildRankCell, DLoadingTableView>;

    engine::Array* list() const;
    void fillCell(GuildRankCell* cell, unsigned index);
    void onTap(GuildRankCell* cell, unsigned index);
    void onPage(JsonView args, JsonView reply);

    WeakRef<GuildRankTableDelegate> m_delegate;
    // Picks the model list, the observed event and whether rows are paged, so it belongs before
    // onEnter.
    unsigned m_type = kGuilds;
    GuildModel* m_model = nullptr;
    RefPtr<Table> m_table;
};

// The ranking of the guilds and of the player's guild's members, in two tabs.
class GuildRankView : public DLayer,
                      public LayoutOwner,
                      public GuildDetailsViewDelegate,
                      public GuildRankTableDelegate {
public:
    static GuildRankView* create() { return engine::make<GuildRankView>(); }
    bool init();
    std::vector<std::string> layoutsAhead() const override;

    GuildRankViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GuildRankViewDelegate* delegate) { m_delegate = delegate; }
    void willShowGuildDetails(unsigned guildId, unsigned rank) override;
    void closeGuildDetailsView() override;

private:
    void bind(LayoutBinder& layout) override;

    WeakRef<GuildRankViewDelegate> m_delegate;
    GuildModel* m_model = nullptr;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<DTabView> m_tabs;
    SubView<GuildDetailsView> m_details;
};
