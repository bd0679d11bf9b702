#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "scenes/game/prize/PrizeAward.h"

namespace prize {
class PrizeItem;
class PrizeItemCheckerLevelTips;
}  // namespace prize

// Celebrates a new level: what it brought, and while level prizes remain, the next one with its claim button or the
// levels still missing. Closing it announces "hide levelup", and leads to the line-up when a position was unlocked.
class UserLevelup : public DPopup, public LayoutOwner {
public:
    static UserLevelup* create() { return engine::make<UserLevelup>(); }
    bool init();

    // Waits behind ordinary popups.
    int getPriority() override { return 100; }
    void closePopup() override;
    void onBackKey() override { closePopup(); }
    void onEnter() override;

    // The threshold of the last level prize; 0 without one.
    unsigned getPrizeMaxLevel() const;
    // The first level prize not below the player's level.
    prize::PrizeItem* getPrizeInfo() const;
    prize::PrizeItemCheckerLevelTips* getPrizeTipsInfo() const;

private:
    void bind(LayoutBinder& layout) override;
    void bindPrize(LayoutBinder& layout);
    void lingCallBack();
    void updateInfo();
    bool unlockedPosition(unsigned level) const;
    void showPrize();
    void closeWithoutNavigating();

    ArrayOf<prize::PrizeItem> m_prizes{nullptr};
    ArrayOf<prize::PrizeItemCheckerLevelTips> m_tips{nullptr};
    bool m_noPrizeSection = true, m_read = false;
    RefPtr<prize::PrizeItem> m_prize;

    RefPtr<engine::Label> m_award1Num, m_award2Num, m_maxPower, m_unlockWarriorNum, m_pLevel, m_pPoorLevel, m_pTips;
    RefPtr<Node> m_pCloseButton, m_pNavButton, m_pEffectNode, m_pLightEffectNode, m_pLingContainer, m_pInProcess;
    PrizeAward m_award;
};
