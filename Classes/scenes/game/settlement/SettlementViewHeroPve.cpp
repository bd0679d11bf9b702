/*
 * Shows the result of a hero trial and, on leaving, hands the player over to the game scene. The
 * record kept by init serves both stages: it fills the bound nodes first, and quitBattle and
 * showResultEnd read its wonders and cards later. With wonders, showResultEnd is their callback;
 * without them it runs at once.
 */
#include "scenes/game/settlement/SettlementViewHeroPve.h"

#include "model/DataManager.h"
#include "model/drop/DropEvents.h"
#include "model/pvehero/PveHeroModel.h"
#include "model/settlement/SettlementInfo.h"
#include "scenes/game/Game.h"
#include "scenes/game/pve/ExploreEffects.h"
#include "scenes/game/pve/PveHeroNodes.h"
#include "scenes/game/pve/PveHeroReward.h"

using namespace settlement;

bool SettlementViewHeroPve::init(SettlementDelegate* delegate, SettlementInfo* info) {
    m_info = dynamic_cast<SettlementInfoHeroPve*>(info);
    if (!m_info || !DLayer::init() || !addLayout("ui/ccb/pve/pveHeroSettle")) return false;
    m_delegate = delegate;
    pveHero::PveHeroMap* stage = models()->getPveHeroModel()->findHeroMapByMapId(m_info->mapId);
    if (!stage) logWarning("a result came for the unknown hero stage {}", m_info->mapId);
    m_pMapName->setString(stage ? stage->name : "");
    m_MapBackDesc->setString(stage ? stage->desc : "");
    showStage(*m_info);
    m_pReach->setVisible(m_info->aComp);
    m_pUnReach->setVisible(!m_info->aComp);
    m_pHeroCondition->setIsComplete(m_info->aComp);
    return true;
}

void SettlementViewHeroPve::bind(LayoutBinder& layout) {
    StageSettlementView::bind(layout);
    layout.member("m_MapBackDesc", m_MapBackDesc);
    layout.member("m_pReach", m_pReach);
    layout.member("m_pUnReach", m_pUnReach);
    layout.member("m_pHeroCondition", m_pHeroCondition);
}

// The effects play on the game scene while the battle scene goes away.
void SettlementViewHeroPve::quitBattle() {
    // Leaving the battle may drop the last other reference to this view, and its members are still
    // read until the end.
    RefPtr<SettlementViewHeroPve> keep(this);
    if (m_info->wonders.empty()) {
        showResultEnd();
    } else {
        // Popups stay hidden during the wonders; showResultEnd must run to show them again.
        game()->setPopupVisible(false);
        playWonders(m_info->wonders, {this, &SettlementViewHeroPve::showResultEnd});
    }
    if (m_delegate) m_delegate->quitBattle();
}

void SettlementViewHeroPve::showResultEnd(DEffectNode*) {
    game()->setPopupVisible(true);
    pveHero::PveHeroMap* stage = models()->getPveHeroModel()->findHeroMapByMapId(m_info->mapId);
    // Without cards, a known stage or a created popup, the drops are announced instead of a draw.
    PveHeroReward* draw = m_info->cards.empty() || !stage ? nullptr : PveHeroReward::create();
    if (!draw) {
        // No draw follows, so the stage view may offer earlier cards again.
        models()->getPveHeroModel()->setisBattleReward(0);
        globalEvents()->postNotification(kShowDrops, engine::Integer::create(m_info->uuid));
        return;
    }
    // One draw more than the free ones: a drawMax of 3 allows 4 draws, 3 of them free.
    draw->setMaxTime(stage->drawMax + 1);
    draw->setFreeMaxTime(stage->drawMax);
    draw->setData(m_info->cards, unsigned(m_info->uuid), m_info->mapId);
    game()->openPopup(draw);
}
