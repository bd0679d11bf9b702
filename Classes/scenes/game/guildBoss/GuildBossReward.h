/*
 * Declares the reward screen, the two kinds of row in its tables, and the rules screen. In each of
 * them bind ties the members to the named nodes of a layout, and the methods that fill them rely
 * on that having happened. The tables call back into the reward screen for each row, and the tab
 * view calls it when a tab is chosen.
 */
#pragma once

#include "components/DTabView.h"
#include "components/ListView.h"
#include "model/guildboss/GuildBossRecords.h"
#include "scenes/game/guildBoss/GuildBossDelegate.h"

class AwardItemSmall;
class DButton;

// A stage's reward: claimable once the guild has passed the stage, then marked as claimed.
class GuildBossRewardCheckCell : public ListCell {
public:
    void setData(guildboss::GuildBossRewardExplore* reward);

private:
    void bind(LayoutBinder& layout) override;
    void receiveCallBack();

    // Kept from setData for receiveCallBack, which needs the stage's id; null until a record is
    // set.
    RefPtr<guildboss::GuildBossRewardExplore> m_reward;
    RefPtr<engine::Label> m_pStep, m_pBossName;
    RefPtr<AwardItemSmall> m_pCellReward[3];
    // m_pComplete marks a passed stage and m_pGeted a claimed one, which shows only together with
    // the first.
    RefPtr<engine::Node> m_pComplete, m_pGeted;
    RefPtr<engine::MenuItem> m_pButton;
};

// What a guild receives, and under which condition.
class GuildBossRewardGuildCell : public ListCell {
public:
    void setData(guildboss::GuildBossRewardGuild* reward);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pStep, m_pCondition;
    RefPtr<AwardItemSmall> m_pCellReward[3];
};

// The stage rewards and the guild rewards, one tab each.
class GuildBossReward : public GuildBossPart, public DTabViewDelegate {
public:
    static GuildBossReward* create() { return engine::make<GuildBossReward>(); }
    bool init();
    void onEnter() override;
    void updateExploreRewardState();
    void callBackClose() { close(); }
    void SelectTabAtIndex(DTabView* view, unsigned index) override;

private:
    void bind(LayoutBinder& layout) override;
    void fillStage(GuildBossRewardCheckCell* cell, unsigned index);
    void fillGuild(GuildBossRewardGuildCell* cell, unsigned index);

    RefPtr<ListView<GuildBossRewardCheckCell>> m_stageTable;
    RefPtr<ListView<GuildBossRewardGuildCell>> m_guildTable;
    RefPtr<DTabView> m_tabs;
    // Null if the picture could not be loaded, so it is tested before each use.
    RefPtr<engine::Sprite> m_redDot;
    RefPtr<engine::Node> m_pContainer, m_pGuildTips;
    RefPtr<DButton> m_pOk;
};

// The rules, on two pages.
class GuildBossRule : public GuildBossPart {
public:
    static GuildBossRule* create() { return engine::make<GuildBossRule>(); }
    bool init();
    void onEnter() override;
    void callBackSwitch(engine::Object* sender);
    void closeCallBack() { navigate(kGuildBossNavMain); }

private:
    void bind(LayoutBinder& layout) override;

    // The same index ties a page to its node and its switch button.
    RefPtr<engine::ScrollView> m_pPage[2];
    RefPtr<engine::Node> m_pNode[2];
    RefPtr<engine::MenuItem> m_pBtnSwitch[2];
};
