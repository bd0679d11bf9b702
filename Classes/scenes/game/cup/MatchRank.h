#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/match/MatchRecords.h"

class MatchDelegate;
class MatchModel;

class MatchRankCell : public ListCell {
public:
    void updateCellView(const match::MatchRankInfo* row, unsigned rank);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Label> m_rankTTF, m_pNameTTF, m_pDefenceTTF, m_pLVTTF;
    RefPtr<engine::Node> m_pAvatorContainer;
};

// The cup's ranking and the player's own cup points.
class MatchRankView : public DLayer, public LayoutOwner {
public:
    static MatchRankView* create() { return engine::make<MatchRankView>(); }
    bool init();
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void fillCell(MatchRankCell* cell, unsigned index);

    MatchModel* m_model = nullptr;
    RefPtr<ListView<MatchRankCell>> m_table;
    RefPtr<engine::Node> m_pTitle, m_pContainer, m_pBg;
    RefPtr<engine::Label> m_pIntegralTTF;
};

// The rules of this server's cup and of the cross-server cup, the sign-up and, once signed up, the time to the next
// cup.
class MatchRuleView : public DLayer, public LayoutOwner {
public:
    static MatchRuleView* create(MatchDelegate* delegate) { return engine::make<MatchRuleView>(delegate); }
    bool init(MatchDelegate* delegate);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void showRule(bool server);

    MatchDelegate* m_delegate = nullptr;
    MatchModel* m_model = nullptr;
    RefPtr<engine::MenuItemImage> m_pSignMenu, m_pBtn1, m_pBtn2;
    RefPtr<engine::Node> m_pRule1, m_pRule2, m_pTime, m_pVipLabel, m_pBtmImg, m_pBtmImg1;
    RefPtr<engine::Label> m_pTimeLabel;
};
