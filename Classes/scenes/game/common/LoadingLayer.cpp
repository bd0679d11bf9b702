/*
 * Shows a loading page chosen by battle type and puts a fresh hint on it at each entry to the
 * stage.
 */
#include "scenes/game/common/LoadingLayer.h"

#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/notice/NoticeModel.h"

bool LoadingLayer::init(battle::BattleType type) {
    if (!DLayerModal::init()) return false;
    // Other battle types succeed without a page; m_pTips then stays null, which is why onEnter
    // tests it.
    if (type != battle::kBattleNormal && type != battle::kBattlePlot) return true;
    if (Node* page = loadLayout(type == battle::kBattlePlot ? kPlotLayout : kLayout)) addChild(page);
    return true;
}

void LoadingLayer::bind(LayoutBinder& layout) { layout.member("m_pTips", m_pTips); }

void LoadingLayer::onEnter() {
    DLayerModal::onEnter();
    notice::TipsInfo* hints = models()->getNoticeModel()->getTipsInfo();
    engine::String* hint = hints ? hints->getDialog() : nullptr;
    if (m_pTips && hint) m_pTips->setString(hint->getValue());
}
