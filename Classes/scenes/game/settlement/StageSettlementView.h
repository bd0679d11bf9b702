#pragma once

#include "scenes/game/settlement/LineUpGains.h"
#include "scenes/game/settlement/SettlementView.h"

class DButton;
namespace settlement {
struct StageSettlement;
}

// The result of a stage of either campaign: the outcome, the coins and experience won, the line-up's gains, and the
// buttons that play the battle again or leave it.
class StageSettlementView : public SettlementView {
public:
    void closeView() override { quitBattle(); }

protected:
    void bind(LayoutBinder& layout) override;
    // What every stage's result shows; the leave button calls `quitBattle`.
    void showStage(const settlement::StageSettlement& result);
    virtual void quitBattle() = 0;

    LineUpHeads m_heads;
    RefPtr<DButton> m_pReplay, m_pQuit;
    RefPtr<engine::Node> m_pWin, m_pLose, m_pEffectNode, m_pWarriors, m_pMapEffectNode;
    RefPtr<engine::Label> m_pGold, m_pExp, m_pMapName;
};
