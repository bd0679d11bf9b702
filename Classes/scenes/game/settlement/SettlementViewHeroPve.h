#pragma once

#include "scenes/game/settlement/StageSettlementView.h"

class DEffectNode;
class PveHeroCondition;
namespace settlement {
struct SettlementInfoHeroPve;
}

// The result of a hero trial: the outcome, the heroes' gains and whether the stage's condition was met. Leaving plays
// the events met on the way and then opens the card draw, when the win dealt cards.
class SettlementViewHeroPve : public StageSettlementView {
public:
    bool init(SettlementDelegate* delegate, settlement::SettlementInfo* info) override;

private:
    void bind(LayoutBinder& layout) override;
    void quitBattle() override;
    void showResultEnd(DEffectNode* = nullptr);

    RefPtr<settlement::SettlementInfoHeroPve> m_info;
    RefPtr<engine::Node> m_pReach, m_pUnReach;
    RefPtr<engine::Label> m_MapBackDesc;
    RefPtr<PveHeroCondition> m_pHeroCondition;
};
