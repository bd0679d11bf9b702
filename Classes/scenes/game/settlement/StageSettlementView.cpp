/*
 * Holds what the stage results share: the line-up heads, the outcome, the coins and experience,
 * and the replay and leave buttons. A subclass that overrides bind must call this one too, and
 * must load its layout before showStage, which uses the bound members unchecked.
 */
#include "scenes/game/settlement/StageSettlementView.h"

#include "components/gui/DButton.h"
#include "model/settlement/SettlementInfo.h"

void StageSettlementView::bind(LayoutBinder& layout) {
    bindLineUpHeads(layout, m_heads);
    layout.member("m_pReplay", m_pReplay);
    layout.member("m_pQuit", m_pQuit);
    layout.member("m_pWin", m_pWin);
    layout.member("m_pLose", m_pLose);
    layout.member("m_pGold", m_pGold);
    layout.member("m_pExp", m_pExp);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.member("m_pWarriors", m_pWarriors);
    layout.member("m_pMapEffectNode", m_pMapEffectNode);
    layout.member("m_pMapName", m_pMapName);
}

void StageSettlementView::showStage(const settlement::StageSettlement& result) {
    showLineUpGains(m_heads, result);
    m_pWin->setVisible(result.win);
    m_pLose->setVisible(!result.win);
    m_pGold->setString(std::to_string(result.coin));
    m_pExp->setString(std::to_string(result.exp));
    // The delegate is read at the tap, not here, so a tap after it has gone does nothing.
    m_pReplay->getButton()->setCallback({this, [this] {
                                             if (m_delegate) m_delegate->replayBattle();
                                         }});
    m_pQuit->getButton()->setCallback({this, &StageSettlementView::quitBattle});
}
