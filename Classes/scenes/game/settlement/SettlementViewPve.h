#pragma once

#include <array>

#include "scenes/game/settlement/StageSettlementView.h"

namespace pve {
struct PveFailureInfo;
}
namespace settlement {
struct SettlementInfoPve;
}

// The result of a campaign battle: the stars and the heroes' gains after a win, two hints after a loss.
class SettlementViewPve : public StageSettlementView {
public:
    bool init(SettlementDelegate* delegate, settlement::SettlementInfo* info) override;

private:
    struct Hint {
        RefPtr<engine::Label> label;
        RefPtr<engine::MenuItem> button;
        RefPtr<engine::Node> icon;
    };

    void bind(LayoutBinder& layout) override;
    void showHint(Hint& hint, pve::PveFailureInfo* info);
    void quitBattle() override;
    void callBackUpgrade(engine::MenuItem* button);

    RefPtr<settlement::SettlementInfoPve> m_info;
    std::array<RefPtr<engine::MenuItem>, 3> m_stars;
    RefPtr<engine::Node> m_pUpgrade;
    Hint m_normal, m_great;
};
