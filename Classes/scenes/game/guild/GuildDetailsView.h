/*
 * Declares a page about one guild and the row that stands for one of its members. The owner gives
 * the page a guild id, a rank and a delegate. The page keeps the id and the delegate as fields,
 * but has no number field for the rank, just a label. openGuildDetails takes these same pieces in
 * one call, together with the host that the page is shown over.
 */
#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "components/SubView.h"
#include "components/gui/DMarqueeView.h"
#include "scenes/game/guild/GuildDelegates.h"

class GuildModel;
namespace engine {
class BitmapLabel;
}
namespace guild {
class GuildUserBasics;
}

class GuildDetailsCell : public ListCell {
public:
    void setData(guild::GuildUserBasics* member);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pName, m_pKnighthood;
    RefPtr<engine::BitmapLabel> m_pLevel;
};

// Another guild opened from a list: its level, rank, members and announcement.
class GuildDetailsView : public DLayer, public LayoutOwner {
public:
    static GuildDetailsView* create() { return engine::make<GuildDetailsView>(); }
    bool init();
    void onEnter() override;

    void setDelegate(GuildDetailsViewDelegate* delegate) { m_delegate = delegate; }
    void setGuildID(unsigned id) { m_guildId = id; }
    unsigned getGuildID() const { return m_guildId; }
    void setRank(unsigned rank);
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(GuildDetailsCell* cell, unsigned index);

    // Weak, so the page does not keep its owner alive; the owner may in turn hold this page in a
    // SubView.
    WeakRef<GuildDetailsViewDelegate> m_delegate;
    // A plain pointer: the page does not own the model, which has to outlive it.
    GuildModel* m_model = nullptr;
    // Stays 0 until setGuildID is called.
    unsigned m_guildId = 0;
    RefPtr<engine::Node> m_pContainer, m_pMarqueeContainer;
    RefPtr<engine::Label> m_pName, m_pAnnouncement;
    RefPtr<engine::BitmapLabel> m_pLevel, m_pRank, m_pCount;
    RefPtr<ListView<GuildDetailsCell>> m_table;
    RefPtr<DMarqueeView> m_marquee;
    RefPtr<engine::Array> m_members;
};

// Opens the kept details of that guild over the sub-screen of `host`, and asks for the guild unless it is held.
void openGuildDetails(SubView<GuildDetailsView>& details, GuildDetailsViewDelegate* owner, GuildUpperPopupHost* host,
                      unsigned guildId, unsigned rank);
