#pragma once

#include "components/DTabView.h"
#include "components/ListView.h"
#include "model/guildboss/GuildBossRecords.h"
#include "scenes/game/guildBoss/GuildBossDelegate.h"

class DButton;

// A guild of the ranking: its rank, name, exploit and total power.
class GuildBossGuildRankCell : public ListCell {
public:
    void setData(unsigned rank, guildboss::GuildExploreGuildInfo* guild);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pRank, m_pName, m_pExploit, m_pPower;
};

// The guilds ranked by their exploit this week.
class GuildBossGuildRank : public GuildBossPart {
public:
    static GuildBossGuildRank* create() { return engine::make<GuildBossGuildRank>(); }
    bool init();
    void onEnter() override;
    void startLoading();
    void updateView();
    void onOkCallBack() { close(); }

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(GuildBossGuildRankCell* cell, unsigned index);

    RefPtr<ListView<GuildBossGuildRankCell>> m_table;
    RefPtr<engine::Node> m_pContainer, m_pBeforeRank, m_pNowRank;
    RefPtr<DButton> m_pOk;
};

// A member by his exploit.
class GuildBossRankMemberCell : public ListCell {
public:
    void setData(unsigned rank, guildboss::GuildMember* member);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pRank, m_pName, m_pPower;
};

// A member by the mates he rescued.
class GuildBossRankMemberRescueCell : public ListCell {
public:
    void setData(unsigned rank, guildboss::GuildMemberRescueTimes* member);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pRank, m_pName, m_pNum;
};

// The guild's members ranked by exploit and by rescues, one tab each.
class GuildBossRankMember : public GuildBossPart, public DTabViewDelegate {
public:
    static GuildBossRankMember* create() { return engine::make<GuildBossRankMember>(); }
    bool init();
    void onEnter() override;
    void updateView();
    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    void callBackClose() { close(); }

private:
    void bind(LayoutBinder& layout) override;
    void fillExploit(GuildBossRankMemberCell* cell, unsigned index);
    void fillRescues(GuildBossRankMemberRescueCell* cell, unsigned index);

    RefPtr<ListView<GuildBossRankMemberCell>> m_exploitTable;
    RefPtr<ListView<GuildBossRankMemberRescueCell>> m_rescueTable;
    RefPtr<DTabView> m_tabs;
    RefPtr<engine::Node> m_pContainer, m_pBeforeRank, m_pNowRank;
    RefPtr<DButton> m_pOk;
};

// Monday's list is last week's.
void showWeekCaption(engine::Node* lastWeek, engine::Node* thisWeek);
// The tab view over a popup's container, its tabs from that margin on.
DTabView* tabsOver(engine::Node* container, float margin, float extraHeight, DTabViewDelegate* delegate);
