#pragma once

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "scenes/game/pvp/PvpDelegate.h"

class AwardInfoLayer;
class DTabView;
class NavigationDelegate;
class PvpModel;

// The arena: the player's points, challenges left and point growth over three tabs, the fight, the top list and the
// exchange. Every challenge starts here; each entry asks for the ladder again, so the tabs are built anew each time.
class Pvp : public DLayer, public PvpDelegate, public LayoutOwner, public DPopupDelegate {
public:
    static Pvp* create(NavigationDelegate* navigation) { return engine::make<Pvp>(navigation); }
    bool init(NavigationDelegate* navigation);
    void onEnter() override;
    void onExit() override;
    std::vector<std::string> layoutsAhead() const override;

    void showOtherFormation(otherFormation::FormationInfo* info) override;
    void willChallenge(pvp::ChTargetInfo* target, bool isBoss, bool isRobot) override;
    using GundamDelegate::showInfoView;
    void showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) override;
    void closeInfoView(InventoryType type) override;
    void onPopupClose(DPopup* popup) override;

private:
    void bind(LayoutBinder& layout) override;
    void createView();
    void updateView();
    // Tells the player why no challenge can be sent; true when one can.
    bool hasChallenges() const;

    PvpModel* m_model = nullptr;
    RefPtr<DLayer> m_overlay;
    RefPtr<DTabView> m_tabs;
    RefPtr<AwardInfoLayer> m_infoLayer;
    RefPtr<engine::Label> m_pPoint, m_pRemainChTimes, m_pPointGrow;
};
