#pragma once

#include <array>

#include "components/LayoutOwner.h"
#include "components/Observing.h"
#include "engine/scene/Node.h"
#include "scenes/game/formation/LineUpLooks.h"

class GundamEngineerFItem;
namespace gundam {
class GundamInfo;
}
namespace warrior {
class WarriorCurInfo;
}

// The gundam page of a line-up: the fighting gundam and the ten engineer positions, with room for the line-up's
// head strip and pages. The player's own follows the models; another's is filled by its owner.
class GundamEngineerFView : public OnStage<engine::Node>, public LayoutOwner {
public:
    static constexpr unsigned kSlots = 10;
    static constexpr const char *kOwnLayout = "ui/ccb/gundam/gundamView",
                                *kOtherLayout = "ui/ccb/gundam/gundamViewOther";

    // `own` follows the player's engineers and fighting gundam.
    static GundamEngineerFView* create(bool own) { return engine::make<GundamEngineerFView>(own); }
    bool init(bool own);
    void onEnter() override;

    // Takes the hero of a touched own position, or null for an empty one.
    void setOnTouch(Callback<warrior::WarriorCurInfo*> onTouch) { m_onTouch = std::move(onTouch); }
    // Another line-up's close button.
    void setOnClose(Callback<> onClose) { m_onClose = std::move(onClose); }
    engine::Node* getWarriorListContainer() const { return m_pWarriorListContainer; }
    engine::Node* getWarriorInfoContainer() const { return m_pWarriorInfoContainer; }
    GundamEngineerFItem* slot(unsigned i) const { return m_slots[i]; }
    FightingGundamLook& gundamLook() { return m_gundamLook; }

private:
    void bind(LayoutBinder& layout) override;
    void updateEnigneerView();
    void resetGundam();
    void updateGundamView();
    void showEngineerInfoView(unsigned index);
    void closeCallBack();

    bool m_own = true;
    Callback<warrior::WarriorCurInfo*> m_onTouch;
    Callback<> m_onClose;
    Watched<gundam::GundamInfo> m_gundam{this};
    std::array<RefPtr<GundamEngineerFItem>, kSlots> m_slots;
    RefPtr<engine::Node> m_pWarriorListContainer, m_pWarriorInfoContainer;
    FightingGundamLook m_gundamLook;
};
