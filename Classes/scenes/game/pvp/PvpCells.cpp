/*
 * Fills the rows of the arena's fight tab and top list. The base row binds the widgets and writes
 * what both have in common, and setTargetInfo calls the virtual updateView, so each kind of row
 * adds its own button and sprites. Both overrides run the base version first and then set their
 * sprites and button afresh, since a row can be given another entry later. Taps go out through the
 * delegate, except for the refresh, which asks the model directly.
 */
#include "scenes/game/pvp/PvpCells.h"

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/otherformation/OtherFormationModel.h"
#include "model/pvp/PvpModel.h"
#include "model/user/UserModel.h"

namespace {

unsigned ownRank() { return models()->getPvpModel()->getChallengeInfo()->getRank(); }

}  // namespace

void PvpTargetCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSelfContainer", m_pSelfContainer);
    layout.member("m_pTargetContainer", m_pTargetContainer);
    layout.member("m_pRank", m_pRank);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pPointGrow", m_pPointGrow);
    layout.member("m_pName", m_pName);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pSpriteChallenge", m_pSpriteChallenge);
    layout.member("m_pSpriteRefresh", m_pSpriteRefresh);
    layout.member("m_pSpriteView", m_pSpriteView);
}

void PvpTargetCell::setTargetInfo(pvp::ChTargetInfo* entry) {
    m_entry = entry;
    // A null entry is stored but not drawn: the widgets keep their last content, while the tap
    // handlers see no entry and do nothing.
    if (m_entry) updateView();
}

bool PvpTargetCell::isSelf() const { return m_entry && m_entry->getUserId() == player()->getUserId(); }

void PvpTargetCell::updateView() {
    m_pContainer->removeAllChildren();
    // A non-zero getLdId wins over the leader's id. With 0 and a leader id of 12, the head is that
    // of 12.
    const unsigned look = m_entry->getLdId() != 0 ? m_entry->getLdId() : m_entry->getLeaderId();
    // A robot without its line-up row, or a player without a leader, shows no head.
    engine::Sprite* head = look != 0 ? resources()->getWarriorIcon50PForList(look) : nullptr;
    if (head) m_pContainer->addChild(head);
    m_pRank->setString(fmt::format("{}", m_entry->getRank()));
    m_pLevel->setString(fmt::format("{}", m_entry->getLevel()));
    m_pName->setString(m_entry->getName());
    m_pPointGrow->setString(fmt::format("{}", m_entry->getPointGrow()));
    // Exactly one of the two containers is visible, so the player's own row stands out from the
    // others.
    m_pSelfContainer->setVisible(isSelf());
    m_pTargetContainer->setVisible(!isSelf());
}

void PvpViewCell::updateView() {
    PvpTargetCell::updateView();
    m_pSpriteView->setVisible(false);
    engine::MenuItemImage* button = m_pButton->getButton();
    if (isSelf()) {
        m_pSpriteChallenge->setVisible(false);
        m_pSpriteRefresh->setVisible(true);
        m_pButton->setVisible(true);
        // Needed because the same button may have been made to look shut by a challenge row shown
        // here before.
        button->setReady(true);
        button->setCallback({this, [] { models()->getPvpModel()->getInitInfo(); }});
    } else if (m_entry->getRank() < ownRank()) {
        m_pSpriteRefresh->setVisible(false);
        m_pButton->setVisible(true);
        button->setCallback({this, &PvpViewCell::onChallenge});
        m_pSpriteChallenge->setVisible(true);
        // Without a challenge left the button takes its tap to say so, but looks shut.
        button->setReady(models()->getPvpModel()->getChallengeInfo()->getRemainChallengeTimes() != 0);
    } else {
        m_pSpriteRefresh->setVisible(false);
        m_pButton->setVisible(false);
        m_pSpriteChallenge->setVisible(false);
    }
}

void PvpViewCell::onChallenge() {
    // Both flags are false, since a row of the ladder stands for a ranked entry, never for the
    // boss or the training robot.
    if (m_delegate && m_entry) m_delegate->willChallenge(m_entry, false, false);
}

void PvpTopRankCell::updateView() {
    PvpTargetCell::updateView();
    m_pSpriteRefresh->setVisible(false);
    m_pSpriteChallenge->setVisible(false);
    // The player's own row offers neither the view sprite nor the button.
    m_pSpriteView->setVisible(!isSelf());
    m_pButton->setVisible(!isSelf());
    // The callback is set on the player's own row too, where the hidden button keeps it out of
    // reach.
    m_pButton->getButton()->setCallback({this, &PvpTopRankCell::onViewClick});
}

void PvpTopRankCell::onViewClick() {
    if (!m_delegate || !m_entry) return;
    OtherFormationModel* others = models()->getOtherFormationModel();
    // A user id of 0 marks a robot. Players are looked up by user id, robots by the id of their
    // line-up row together with the level of this entry.
    if (m_entry->getUserId() != 0) {
        return m_delegate->showOtherFormation(others->getForamtionInfoByUid(m_entry->getUserId()));
    }
    // A robot whose line-up row is missing has nothing to show.
    if (otherFormation::RobotFormationInfo* robot = m_entry->getRobotFormation()) {
        m_delegate->showOtherFormation(others->getRobotFormationInfoByFid(robot->fid, m_entry->getLevel()));
    }
}
