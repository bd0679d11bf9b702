#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/DTabView.h"
#include "components/LayoutOwner.h"
#include "model/warrior/WarriorDelegate.h"
#include "scenes/game/warrior/HeroViewSet.h"

class SoulListView;

// The heroes screen: the hero and soul tabs, and every hero view, one at a time in place of the header bar, each a
// child of the screen, which the back key closes (the recruit result takes the key itself, for its detail view first).
class Warrior : public DLayer,
                public LayoutOwner,
                public WarriorDelegate,
                public BackKeyInterface,
                public DTabViewDelegate {
public:
    static Warrior* create() { return engine::make<Warrior>(); }
    bool init();

    void onEnter() override;
    void showInfoView(WarriorViewType type, warrior::WarriorCurInfo* hero, engine::Object* sender) override;
    void closeInfoView(WarriorViewType type) override;
    void showDevSettleView(warrior::WarriorCurInfo* hero) { m_views.openDevelopResult(hero); }
    void showViewList();

    WarriorViewType getShownType() const { return m_shown; }
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;
    // The souls' list fills once its tab is first shown.
    void SelectTabAtIndex(DTabView*, unsigned index) override;
    void show(engine::Node* view, WarriorViewType type);
    void hideHeader();

    RefPtr<engine::Node> m_pContainer, m_pPageContainer, m_pTabContainer;
    RefPtr<DTabView> m_tabs;
    RefPtr<SoulListView> m_souls;  // until its tab is first shown
    HeroViewSet m_views{this};
    WarriorViewType m_shown = kWarriorNone;
};
