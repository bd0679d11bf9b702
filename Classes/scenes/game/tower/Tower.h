#pragma once

#include "components/DPopup.h"
#include "scenes/game/tower/TowerDelegate.h"

namespace engine {
class LayerColor;
}

// The tower: its points, the page of the round as the server reports it, and one popup page above it (ranking,
// reward, failed, points shop), its child on a shade. Every page navigates through it.
class Tower : public DLayer, public LayoutOwner, public TowerDelegate, public DPopupDelegate {
public:
    static Tower* create() { return engine::make<Tower>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    std::vector<std::string> layoutsAhead() const override;

    void NavigateTo(tower::NavigationType type) override;
    void ClosePopup() override;
    void showOtherFormation(otherFormation::FormationInfo* info) override;
    void onPopupClose(DPopup* popup) override;

    tower::NavigationType getPage() const { return m_page; }
    tower::NavigationType getPopup() const { return isChildOpen(m_shade.get()) ? m_popup : tower::kTowerNavNone; }

private:
    void bind(LayoutBinder& layout) override;
    void NotificationUpdate();
    void forceUpdate(float);
    void theRoundEnd(engine::Object* text);
    engine::Node* createPage(tower::NavigationType type) const;

    TowerModel* m_model = nullptr;
    tower::NavigationType m_page = tower::kTowerNavNone, m_popup = tower::kTowerNavNone;
    WeakRef<engine::Node> m_shade;
    RefPtr<engine::MenuItemImage> m_btnTowerRank;
    RefPtr<engine::Node> m_pNode;
    RefPtr<engine::Label> m_pInteral;
};
