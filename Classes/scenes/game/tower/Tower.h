#pragma once

#include "components/DPopup.h"
#include "scenes/game/tower/TowerDelegate.h"

namespace engine {
class LayerColor;
}

// The tower: its points, the page of the round as the server reports it, and one popup page above it (ranking,
// reward, failed, points shop). Every page navigates through it.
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
    void onBackKey() override;

    tower::NavigationType getPage() const { return m_page; }
    tower::NavigationType getPopup() const { return m_popup; }

private:
    void bind(LayoutBinder& layout) override;
    void NotificationUpdate();
    void forceUpdate(float);
    void theRoundEnd(engine::Object* text);
    engine::Node* createPage(tower::NavigationType type) const;

    TowerModel* m_model = nullptr;
    tower::NavigationType m_page = tower::kTowerNavNone, m_popup = tower::kTowerNavNone;
    RefPtr<engine::LayerColor> m_popupLayer;
    RefPtr<engine::MenuItemImage> m_btnTowerRank;
    RefPtr<engine::Node> m_pNode;
    RefPtr<engine::Label> m_pInteral;
};
