#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/stars/StarCard.h"
#include "scenes/game/stars/StarsDelegate.h"

class DButton;

// A star's card in the bag; expanded, it offers enhance, scatter and view.
class StarsBagViewCell : public ListCell {
public:
    enum CellStatus : int { kCollapsed, kExpanded };
    static constexpr float kRaised = 103;  // the expanded height less the collapsed one

    // The star is never null; the card follows its level.
    void setData(stars::StarCurInfo* star);
    stars::StarCurInfo* getData() const { return m_star; }
    void setDelegate(StarsDelegate* owner) { m_owner = owner; }
    void upDataView();
    void adjust(CellStatus status);
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }

private:
    void bind(LayoutBinder& layout) override;
    void viewCallBack();
    void sellCallBack();
    void enhanceCallBack();

    Watched<stars::StarCurInfo> m_star{this};
    StarsDelegate* m_owner = nullptr;
    StarCard m_card;
    RefPtr<engine::MenuItem> m_pSelectButton;
    RefPtr<engine::Node> m_pInfoContainer, m_pExtNode, m_pIsUse;
    RefPtr<DButton> m_pEnhanceButton, m_pSellButton;
};

// Every owned star, inlaid ones first; one card at a time is expanded.
class StarsBagView : public DLayer, public LayoutOwner {
public:
    static StarsBagView* create(engine::Size size) { return engine::make<StarsBagView>(size); }
    bool init(engine::Size size);
    void setDelegate(StarsDelegate* owner) { m_owner = owner; }
    void upData();
    void upDataList();
    int getExpanded() const { return m_expanded; }

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(StarsBagViewCell* cell, unsigned index);
    void onTouch(StarsBagViewCell* cell);
    void decomposeCallBack();

    StarsDelegate* m_owner = nullptr;
    int m_expanded = -1;
    ArrayOf<stars::StarCurInfo> m_stars;
    RefPtr<ListView<StarsBagViewCell>> m_table;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<DButton> m_pResolveButton;
};
