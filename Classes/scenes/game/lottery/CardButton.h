#pragma once

#include "components/LayoutOwner.h"
#include "components/Observing.h"
#include "model/lottery/LotteryModel.h"

class CountdownLabel;

// One draw type's button: free or its price, the free draws left and the countdown to the next, and the first-purchase
// mark of the ten-draw. It redraws whenever its record changes, and when the countdown runs out.
class CardButton : public OnStage<engine::Node>, public LayoutOwner {
public:
    static CardButton* create() { return engine::make<CardButton>(); }
    bool init() { return engine::Node::init(); }

    // None hides the fee.
    void setCard(card::CardInfo* card);
    card::CardInfo* getCard() const { return m_card; }
    void updateInfo();

    engine::Label* getTimes() const { return m_pTimes; }
    engine::Node* getFree() const { return m_pFree; }
    engine::Node* getFee() const { return m_pFee; }
    engine::Label* getCD() const { return m_pCD; }
    engine::Label* getPrice() const { return m_pPrice; }
    engine::Node* getNoTimes() const { return m_pNoTimes; }
    engine::Node* getCDNode() const { return m_pCDNode; }
    engine::Node* getFirstNBCard() const { return m_pFirstNBCard; }

private:
    void bind(LayoutBinder& layout) override;

    Watched<card::CardInfo> m_card{this};
    RefPtr<engine::Label> m_pTimes, m_pCD, m_pPrice;
    RefPtr<engine::Node> m_pFree, m_pFee, m_pNoTimes, m_pCDNode, m_pFirstNBCard;
    RefPtr<CountdownLabel> m_countdown;
};
