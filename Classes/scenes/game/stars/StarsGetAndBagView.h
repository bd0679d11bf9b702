/*
 * Declares a tabbed screen that is its own delegate for the tabs and for star actions. Both pages
 * are made in init, while the three popups stay null until showInfoView first needs them. RefPtr
 * members then keep the popups alive between showings.
 */
#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/DTabView.h"
#include "components/LayoutOwner.h"
#include "scenes/game/stars/StarsDelegate.h"

class NavigationDelegate;
class StarMultiSelectView;
class StarsBagView;
class StarsEnhance;
class StarsGet;
class StarsInfoView;

// The stars screen: divination and the star bag, with the bag's details, enhancement and scattering.
class StarsGetAndBagView : public DLayer,
                           public LayoutOwner,
                           public DTabViewDelegate,
                           public BackKeyInterface,
                           public StarsDelegate {
public:
    static StarsGetAndBagView* create(NavigationDelegate* navigation) {
        return engine::make<StarsGetAndBagView>(navigation);
    }
    bool init(NavigationDelegate* navigation);

    // Nothing here depends on the tab in view, so a change of tab needs no work.
    void SelectTabAtIndex(DTabView*, unsigned) override {}
    void showInfoView(StarsViewType type, stars::StarCurInfo* star, engine::Object* sender) override;
    std::vector<std::string> layoutsAhead() const override;

private:
    // Names the one layout node that init reads, for the size of the bag page.
    void bind(LayoutBinder& layout) override { layout.member("m_pContainer", m_pContainer); }

    RefPtr<engine::Node> m_pContainer;
    RefPtr<DTabView> m_tabs;
    RefPtr<StarsGet> m_get;
    RefPtr<StarsBagView> m_bag;
    RefPtr<StarMultiSelectView> m_decompose;
    RefPtr<StarsEnhance> m_enhance;
    RefPtr<StarsInfoView> m_info;
};
