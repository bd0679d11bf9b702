#pragma once

#include <array>

#include "components/DLayer.h"
#include "components/DTabView.h"
#include "components/LayoutOwner.h"
#include "model/formation/FormationDelegate.h"

class ChangeFormationListView;
class ChangeFormationListViewCell;
class ChangeFormationPage;

// The line-up editor: the hero, engineer and gundam tabs over the line-up's total power. The page on show holds the
// list that it picks from, and answers its touches.
class ChangeFormationView : public DLayer, public LayoutOwner, public DTabViewDelegate {
public:
    static ChangeFormationView* create() { return engine::make<ChangeFormationView>(); }
    static constexpr std::array<const char*, 5> kLayouts{
        "ui/ccb/formation/changeFormation", "ui/ccb/formation/warriorChangeFormation",
        "ui/ccb/formation/formationHeadSmallSelect", "ui/ccb/gundam/driverChangeFormation",
        "ui/ccb/gundam/gundamChangeFormation"};
    // The tabs' captions, and what the three tabs first show of the player's heroes, engineers and gundams.
    static void preloadPictures();
    bool init();
    void onEnter() override;

    void setDelegate(FormationDelegate* delegate) { m_delegate = delegate; }
    FormationDelegate* getDelegate() const { return m_delegate; }
    // A tab that the gundam's lock refuses keeps the present one, with its list.
    void setSelectTab(FormationChangeType type);
    void setChangeType(FormationChangeType type);
    FormationChangeType getChangeType() const { return m_type; }
    FormationChangeStatus getChangeStatus() const;
    unsigned getSelectedId() const;
    void touchChangeListViewCell(ChangeFormationListViewCell* cell);
    void updateView();
    DTabView* getTabs() const { return m_tabs; }
    ChangeFormationPage* page(FormationChangeType type) const;

    bool SelectTabAtIndexBegin(DTabView* view, unsigned index) override;
    void SelectTabAtIndex(DTabView*, unsigned) override {}
    std::vector<std::string> layoutsAhead() const override;

private:
    void bind(LayoutBinder& layout) override;

    FormationDelegate* m_delegate = nullptr;
    FormationChangeType m_type = kFormationChangeHeroes;
    RefPtr<DTabView> m_tabs;
    RefPtr<ChangeFormationListView> m_heroes, m_gundams;
    std::array<RefPtr<ChangeFormationPage>, 3> m_pages;
    RefPtr<engine::Label> m_pTotalPrice;
};
