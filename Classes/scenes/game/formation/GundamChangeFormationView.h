#pragma once

#include "scenes/game/formation/ChangeFormationPage.h"
#include "scenes/game/formation/LineUpLooks.h"

namespace gundam {
class GundamInfo;
}

// The gundam tab of the editor: the fighting gundam, and the gundams that positions carry, one of which the change
// button makes the fighting one.
class GundamChangeFormationView : public ChangeFormationPage {
public:
    static GundamChangeFormationView* create() { return engine::make<GundamChangeFormationView>(); }
    bool init();
    void onEnter() override;
    void updateView() override;

private:
    void bind(LayoutBinder& layout) override;
    unsigned slotKey(unsigned) const override { return 1; }
    bool isManned(unsigned) const override { return true; }
    void place(unsigned gundamId, unsigned) override;
    void showMarks() override;
    engine::Node* listContainer() const override { return m_pGundamListContainer; }
    void resetGundam();
    void onClickChangeGundam() { touchSlot(0); }
    void onCollectClick();

    Watched<gundam::GundamInfo> m_gundam{this};
    GundamPageLook m_look;
    FightingGundamLook m_fighting;
    RefPtr<engine::Node> m_pGundamNode, m_pNoGundamNode, m_pSelected, m_pCanChange, m_pGundamListContainer,
        m_pNoneGundam;
    RefPtr<engine::MenuItem> m_pChangeBtn, m_pCollectBtn;
};
