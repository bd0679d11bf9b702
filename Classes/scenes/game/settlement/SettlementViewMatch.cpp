/*
 * Shows the result of a cup match: the player's name, level and face, and a badge or round number
 * for the rank. The record is read once in init, and both the button and the back key end in
 * closeView, which leaves through the delegate.
 */
#include "scenes/game/settlement/SettlementViewMatch.h"

#include <cmath>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/settlement/SettlementInfo.h"

using namespace settlement;

namespace {

// The values index m_badges, so their order must match that of the nodes bound in bind.
enum Badge { kOtherRank, kRunnerUp, kChampion };

}  // namespace

bool SettlementViewMatch::init(SettlementDelegate* delegate, SettlementInfo* info) {
    m_info = dynamic_cast<SettlementInfoMatch*>(info);
    if (!m_info || !DLayer::init() || !addLayout("ui/ccb/match/matchSettle")) return false;
    m_delegate = delegate;
    m_pButton->getButton()->setCallback({this, &SettlementViewMatch::closeView});
    m_pLabelName->setString(m_info->getUserName());
    m_pLabelLevel->setString(std::to_string(m_info->getUserLevel()));
    for (Node* badge : m_badges) badge->setVisible(false);
    const unsigned rank = m_info->getRank();
    m_badges[rank == 1 ? kChampion : rank == 2 ? kRunnerUp : kOtherRank]->setVisible(true);
    // Ranks 1 and 2 have badges of their own. Rank 0 gets the third badge without a number.
    m_pLabelRank->setVisible(rank > 2);
    m_pLabelRank->setString(rankText(rank));
    m_pContainer->removeAllChildren();
    if (engine::Sprite* face = resources()->getWarriorIcon50PForDetail(m_info->getAvatarID())) {
        face->setPosition(m_pContainer->getContentSize().center());
        m_pContainer->addChild(face);
    }
    return true;
}

void SettlementViewMatch::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", m_badges);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pLabelName", m_pLabelName);
    layout.member("m_pLabelLevel", m_pLabelLevel);
    layout.member("m_pLabelRank", m_pLabelRank);
}

std::string SettlementViewMatch::rankText(unsigned rank) {
    if (rank == 0) return {};
    // Base 2 logarithm, cut to a whole number: rank 5 gives about 2.32 and so "2". Zero has left
    // above, as its logarithm is minus infinity.
    const float round = std::log(float(rank)) / std::log(2.0f);
    return std::to_string(int(round));
}

void SettlementViewMatch::closeView() {
    RefPtr<SettlementViewMatch> keep(this);
    if (m_delegate) m_delegate->quitBattle();
}
