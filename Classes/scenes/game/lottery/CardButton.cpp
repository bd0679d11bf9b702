#include "scenes/game/lottery/CardButton.h"

#include "armature/Armature.h"
#include "components/CountdownLabel.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/lottery/LotteryEvents.h"
#include "scenes/game/common/gui/Holder.h"

namespace {

const LayoutWidget<CardButton> kWidget{"CardButton", "ui/ccb/lottery/cardButton"};

}  // namespace

void CardButton::bind(LayoutBinder& layout) {
    layout.member("m_pTimes", m_pTimes);
    layout.member("m_pFree", m_pFree);
    layout.member("m_pFee", m_pFee);
    layout.member("m_pCD", m_pCD);
    layout.member("m_pPrice", m_pPrice);
    layout.member("m_pNoTimes", m_pNoTimes);
    layout.member("m_pCDNode", m_pCDNode);
    layout.member("m_pFirstNBCard", m_pFirstNBCard);
}

void CardButton::setCard(card::CardInfo* card) {
    if (!m_countdown && m_pCD) {
        m_countdown = CountdownLabel::attachTo(
            m_pCD, [this] { return m_card ? m_card->getWaitTime() : 0; }, hoursMinutesSeconds);
        m_countdown->setOnEnd({this, &CardButton::updateInfo});  // the draw may be free now
    }
    m_card.watch(card, kCardInfoChanged, &CardButton::updateInfo);
}

void CardButton::updateInfo() {
    if (!m_pFee) return;
    const card::CardInfo* card = m_card;
    if (!card) {
        m_pFee->setVisible(false);
        return;
    }
    // A type of several free draws a day says so once they are gone; one of a single draw counts down to the next.
    const bool counts = card->getTimes() != 0 || card->getFreeTimes() <= 1;
    m_pCDNode->setVisible(counts && card->getCD() != 0);
    m_pNoTimes->setVisible(!counts && card->getCD() != 0);
    m_pFee->setVisible(card->isCost());
    m_pFree->setVisible(!card->isCost());
    const bool firstPurchase = card->getType() == card::kTenDraw && !card->getIsPaid();
    m_pFirstNBCard->removeAllChildren();
    if (firstPurchase) fillHolder(m_pFirstNBCard, resources()->getUIAnimate("lottery_fb", sp::RENDER_TYPE(0)));
    m_pFirstNBCard->setVisible(firstPurchase);
    m_pTimes->setString(std::to_string(card->getTimes()));
    m_pPrice->setString(std::to_string(card->getPrice()));
    // The clock shows only while there is something to wait for, not "00:00:00" beside a free draw.
    m_pCD->getParent()->setVisible(card->getWaitTime() > 0);
    if (m_countdown) m_countdown->refresh();
}
