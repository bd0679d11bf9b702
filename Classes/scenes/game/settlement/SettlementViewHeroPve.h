#pragma once

#include "scenes/game/settlement/LineUpGains.h"
#include "scenes/game/settlement/SettlementView.h"

class DButton;
class DEffectNode;
class PveHeroCondition;
namespace settlement {
struct SettlementInfoHeroPve;
}

// The result of a hero trial: the outcome, the heroes' gains and whether the stage's condition was met. Leaving plays
// the events met on the way and then opens the card draw, when the win dealt cards.
class SettlementViewHeroPve : public SettlementView {
public:
    bool init(SettlementDelegate* delegate, settlement::SettlementInfo* info) override;
    void closeView() override { quitBattle(); }

private:
    void bind(LayoutBinder& layout) override;
    void quitBattle();
    void showResultEnd(DEffectNode* = nullptr);

    RefPtr<settlement::SettlementInfoHeroPve> m_info;
    LineUpHeads m_heads;
    RefPtr<DButton> m_pReplay, m_pQuit;
    RefPtr<engine::Node> m_pWin, m_pLose, m_pEffectNode, m_pWarriors, m_pMapEffectNode, m_pReach, m_pUnReach;
    RefPtr<engine::Label> m_pGold, m_pExp, m_pMapName, m_MapBackDesc;
    RefPtr<PveHeroCondition> m_pHeroCondition;
};
