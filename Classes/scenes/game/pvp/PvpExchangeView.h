#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/pvp/PvpRecords.h"
#include "scenes/game/pvp/PvpDelegate.h"

class DButton;
class PvpModel;

// One award of the exchange: bought with arena points, or a rank reward drawn once the best rank reaches it.
class PvpExchangeViewCell : public ListCell {
public:
    void setDelegate(PvpDelegate* delegate) { m_delegate = delegate; }
    void setAwardInfo(pvp::AwardInfo* award);

private:
    void bind(LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void updateView();
    void menuCallback();
    void viewCallback();

    WeakRef<PvpDelegate> m_delegate;
    RefPtr<pvp::AwardInfo> m_award;
    RefPtr<engine::Node> m_pContainer, m_pExchangeContainer, m_pMarkDress, m_pMarkFrag, m_pMarkSoul;
    RefPtr<engine::Sprite> m_pGradeBg, m_pFontExchange, m_pFontDraw;
    RefPtr<engine::Label> m_pName, m_pNum, m_pDesc;
    RefPtr<DButton> m_pButton;
    RefPtr<engine::MenuItem> m_pViewButton;
};

// The exchange tab: every award of the table, less the rank rewards already drawn.
class PvpExchangeView : public DLayer {
public:
    static PvpExchangeView* create(PvpDelegate* delegate) { return engine::make<PvpExchangeView>(delegate); }
    bool init(PvpDelegate* delegate);
    void onEnter() override;
    void onExit() override;

private:
    void updateView();
    void fillCell(PvpExchangeViewCell* cell, unsigned index);

    WeakRef<PvpDelegate> m_delegate;
    PvpModel* m_model = nullptr;
    ArrayOf<pvp::AwardInfo> m_rows;
    RefPtr<ListView<PvpExchangeViewCell>> m_table;
};
