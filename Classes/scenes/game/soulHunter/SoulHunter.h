#pragma once

#include "components/DLayer.h"
#include "components/DTabView.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "scenes/game/gundam/GundamDelegate.h"

class NavigationDelegate;
class SoulHunterModel;
class SoulHunterView;
class SoulWayView;

// Soul hunting and the soul road, as two tabs under the hunt times left. Every popup of both opens as its child, one at
// a time; the details of awards open above it. One press of the back key closes every one.
class SoulHunter : public DLayer, public LayoutOwner, public DTabViewDelegate, public GundamDelegate {
public:
    static SoulHunter* create(NavigationDelegate* navigation) { return engine::make<SoulHunter>(navigation); }
    bool init(NavigationDelegate* navigation);
    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;
    // Starts reading the glow of its heroes.
    static void readAhead();

    bool SelectTabAtIndexBegin(DTabView*, unsigned) override { return true; }
    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    // Shows the node in place of the popup before it.
    void openPopup(engine::Node* popup);
    // The award's detail, where it has one.
    void showAward(unsigned type, unsigned id);

private:
    void bind(LayoutBinder& layout) override;
    void update(float);
    void addTabs(float);
    void updateTimesView();
    bool roadIsOpen() const;

    SoulHunterModel* m_model = nullptr;
    RefPtr<DTabView> m_tabs;
    RefPtr<SoulHunterView> m_hunterView;
    SubView<SoulWayView> m_way;  // built when its tab is first shown, in its page
    RefPtr<engine::Node> m_wayPage, m_pContainer;
    RefPtr<engine::Label> m_pRemainChTimes;
    bool m_firstEntry = true;
};
