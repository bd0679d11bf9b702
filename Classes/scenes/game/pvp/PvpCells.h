#pragma once

#include "components/ListView.h"
#include "model/pvp/PvpRecords.h"
#include "scenes/game/pvp/PvpDelegate.h"

class DButton;

// One rank of a list: the head of its leader, its rank, level, name and point growth, and whether it is the player.
class PvpTargetCell : public ListCell {
public:
    void setDelegate(PvpDelegate* delegate) { m_delegate = delegate; }
    void setTargetInfo(pvp::ChTargetInfo* entry);
    pvp::ChTargetInfo* getTargetInfo() const { return m_entry; }

protected:
    virtual void updateView();
    bool isSelf() const;

    WeakRef<PvpDelegate> m_delegate;
    RefPtr<pvp::ChTargetInfo> m_entry;
    RefPtr<engine::Node> m_pContainer, m_pSelfContainer, m_pTargetContainer;
    RefPtr<engine::Label> m_pRank, m_pLevel, m_pPointGrow, m_pName;
    RefPtr<DButton> m_pButton;
    RefPtr<engine::Sprite> m_pSpriteChallenge, m_pSpriteRefresh, m_pSpriteView;

private:
    void bind(LayoutBinder& layout) override;
};

// A rank of the fight tab: the player's own row refreshes the ladder, a row above him can be challenged.
class PvpViewCell : public PvpTargetCell {
private:
    void updateView() override;
    void onChallenge();
};

// A rank of the top list, whose line-up can be looked at unless it is the player's own.
class PvpTopRankCell : public PvpTargetCell {
private:
    void updateView() override;
    void onViewClick();
};

// The header of the top list, which shows no model data.
class PvpTopRank0Cell : public ListCell {
private:
    void bind(LayoutBinder&) override {}
};
