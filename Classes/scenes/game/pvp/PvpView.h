#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/pvp/PvpCells.h"

class DButton;
class PvpModel;

// The boss row of the fight tab, shown near the top of the ladder.
class PvpBossView : public engine::Node, public LayoutOwner {
public:
    PvpDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(PvpDelegate* delegate) { m_delegate = delegate; }
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void onChallenge();

    WeakRef<PvpDelegate> m_delegate;
    RefPtr<engine::Label> m_pName, m_pDesc, m_pBossTimes;
    RefPtr<engine::Node> m_pChContainer;
    RefPtr<DButton> m_pButton;
};

// The training robot of the fight tab, always there.
class PvpRobotView : public engine::Node, public LayoutOwner {
public:
    PvpDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(PvpDelegate* delegate) { m_delegate = delegate; }
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void onChallenge();

    WeakRef<PvpDelegate> m_delegate;
    RefPtr<engine::Label> m_pName, m_pDesc;
    RefPtr<DButton> m_pButton;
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
