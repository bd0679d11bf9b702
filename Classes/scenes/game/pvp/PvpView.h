#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/pvp/PvpCells.h"

class DButton;
class PvpModel;

// A fixed row of the fight tab: its name, what beating it brings, and the button that challenges it.
class PvpFightRow : public engine::Node, public LayoutOwner {
public:
    PvpDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(PvpDelegate* delegate) { m_delegate = delegate; }
    virtual void updateView() = 0;

protected:
    void bind(LayoutBinder& layout) override;
    // The texts of the keys, and a button that challenges the boss or else the training robot.
    void showRow(const char* name, const char* desc, bool boss);

    RefPtr<DButton> m_pButton;

private:
    void onChallenge();

    WeakRef<PvpDelegate> m_delegate;
    bool m_boss = false;
    RefPtr<engine::Label> m_pName, m_pDesc;
};

// The boss row, shown near the top of the ladder.
class PvpBossView : public PvpFightRow {
public:
    void updateView() override;

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_pBossTimes;
    RefPtr<engine::Node> m_pChContainer;
};

// The training robot, always there.
class PvpRobotView : public PvpFightRow {
public:
    void updateView() override;
};

// The fight tab: the boss, the training robot and the ladder around the player, scrolled to his row.
class PvpView : public DLayer, public LayoutOwner {
public:
    static PvpView* create(PvpDelegate* delegate) { return engine::make<PvpView>(delegate); }
    bool init(PvpDelegate* delegate);
    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void fillCell(PvpViewCell* cell, unsigned index);

    WeakRef<PvpDelegate> m_delegate;
    PvpModel* m_model = nullptr;
    ArrayOf<pvp::ChTargetInfo> m_targets;
    RefPtr<ListView<PvpViewCell>> m_table;
    RefPtr<PvpBossView> m_pBoss;
    RefPtr<PvpRobotView> m_pRobot;
    RefPtr<engine::Node> m_pListContainer;
};
