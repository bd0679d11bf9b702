#pragma once

#include <array>

#include "scenes/game/settlement/LineUpGains.h"
#include "scenes/game/settlement/SettlementView.h"

class DButton;
namespace pve {
struct PveFailureInfo;
}
namespace settlement {
struct SettlementInfoPve;
}

// The result of a campaign battle: the stars and the heroes' gains after a win, two hints after a loss.
class SettlementViewPve : public SettlementView {
public:
    bool init(SettlementDelegate* delegate, settlement::SettlementInfo* info) override;
    void closeView() override { quitBattle(); }

private:
    struct Hint {
        RefPtr<engine::Label> label;
        RefPtr<engine::MenuItem> button;
        RefPtr<engine::Node> icon;
    };

    void bind(LayoutBinder& layout) override;
    void showHint(Hint& hint, pve::PveFailureInfo* info);
    void quitBattle();
    void callBackUpgrade(engine::MenuItem* button);

    RefPtr<settlement::SettlementInfoPve> m_info;
    LineUpHeads m_heads;
    std::array<RefPtr<engine::MenuItem>, 3> m_stars;
    RefPtr<DButton> m_pReplay, m_pQuit;
    RefPtr<engine::Node> m_pWin, m_pLose, m_pEffectNode, m_pWarriors, m_pUpgrade, m_pMapEffectNode;
    RefPtr<engine::Label> m_pGold, m_pExp, m_pMapName;
    Hint m_normal, m_great;
};
