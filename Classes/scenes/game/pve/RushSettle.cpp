/*
 * Fills the sweep summary from the stored result each time the popup enters, and ranks it ahead of
 * the awards.
 */
#include "scenes/game/pve/RushSettle.h"

#include "model/settlement/SettlementInfo.h"

namespace {

// Before the awards of the sweep, which wait behind it.
constexpr int kBeforeAwards = -1;

}  // namespace

bool RushSettle::init() { return DPopup::init(true) && addLayout("ui/ccb/pve/pveRushSettle"); }

void RushSettle::bind(LayoutBinder& layout) {
    layout.member("m_pGold", m_pGold);
    layout.member("m_pExp", m_pExp);
    bindLineUpHeads(layout, m_heads);
    layout.menu("closeCallBack", &RushSettle::doClosePopup);
}

int RushSettle::getPriority() { return kBeforeAwards; }

void RushSettle::onEnter() {
    // The popup is reused between sweeps, so the view is filled at each entry, before the base
    // class brings it on stage.
    updateView();
    DPopup::onEnter();
}

void RushSettle::updateView() {
    // Without a result the layout keeps its present contents.
    if (!m_info) return;
    showLineUpGains(m_heads, *m_info);
    m_pExp->setString(std::to_string(m_info->exp));
    m_pGold->setString(std::to_string(m_info->coin));
}
