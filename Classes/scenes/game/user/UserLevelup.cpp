/*
 * Runs the level-up popup: the new level's awards, an optional section about the next level prize,
 * and the ways out. The prize lists are read during init, because they decide which of two layouts
 * is loaded; the labels are filled on the first entry. If the level unlocked a position, the
 * navigation button replaces the close button, and its visibility later tells the closing method
 * to open the line-up screen. Claiming a prize closes the popup without that detour.
 */
#include "scenes/game/user/UserLevelup.h"

#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "engine/base/EventCenter.h"
#include "model/config/ConfigModel.h"
#include "model/drop/AwardModels.h"
#include "model/prize/PrizeItem.h"
#include "model/prize/PrizeModel.h"
#include "model/user/UserEvents.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/SoundEvents.h"

bool UserLevelup::init() {
    if (!DPopup::init(true)) return false;
    PrizeModel* prizes = models()->getPrizeModel();
    m_prizes = prizes->getNotDrawnPrizeList();
    m_tips = prizes->getPrizeTipsList();
    // Has to be known before the layout is chosen. When no level prize is left, getPrizeMaxLevel
    // gives 0, which any level reaches, so the layout without the prize section is used.
    m_noPrizeSection = player()->getUserLv() >= getPrizeMaxLevel();
    m_prize = getPrizeInfo();
    // Read here, so that a popup whose layout is damaged is never opened.
    return m_noPrizeSection ? addLayout("ui/ccb/userLevelup")
                            : addLayout("ui/ccb/userLevelup1", [this](LayoutBinder& layout) { bindPrize(layout); });
}

// Searches from the end for the last level prize. Its threshold is the highest only if the list is
// in ascending order of level.
unsigned UserLevelup::getPrizeMaxLevel() const {
    for (unsigned i = m_prizes.size(); i-- > 0;) {
        if (m_prizes.at(i)->getCheckerType() == prize::kCheckLevel) return m_prizes.at(i)->getThreshold();
    }
    return 0;
}

// Finds the level prize that the player is at or heading for: with thresholds 5, 10 and 20, level
// 7 gives the prize of level 10. Below getPrizeMaxLevel there is always a match, since the last
// level prize qualifies.
prize::PrizeItem* UserLevelup::getPrizeInfo() const {
    const unsigned level = player()->getUserLv();
    return m_prizes.find([level](const prize::PrizeItem* prize) {
        return prize->getCheckerType() == prize::kCheckLevel && prize->getThreshold() >= level;
    });
}

prize::PrizeItemCheckerLevelTips* UserLevelup::getPrizeTipsInfo() const {
    const unsigned level = player()->getUserLv();
    return m_tips.find([level](const prize::PrizeItemCheckerLevelTips* tip) { return tip->getLevel() >= level; });
}

void UserLevelup::bind(LayoutBinder& layout) {
    layout.member("m_award1Num", m_award1Num);
    layout.member("m_award2Num", m_award2Num);
    layout.member("m_maxPower", m_maxPower);
    layout.member("m_unlockWarriorNum", m_unlockWarriorNum);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pNavButton", m_pNavButton);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.member("m_pLightEffectNode", m_pLightEffectNode);
    // Both buttons share one handler, which looks at the visible button to tell whether to
    // navigate.
    layout.menu("onConfirmBut", &UserLevelup::closePopup);
    layout.menu("onNavBut", &UserLevelup::closePopup);
    layout.menu("lingCallBack", &UserLevelup::lingCallBack);
}

void UserLevelup::bindPrize(LayoutBinder& layout) {
    // The layout with a prize section is loaded with its own binding function, so the common
    // members have to be bound from here.
    bind(layout);
    m_award.bind(layout);
    layout.member("m_pLingContainer", m_pLingContainer);
    layout.member("m_pInProcess", m_pInProcess);
    layout.member("m_pPoorLevel", m_pPoorLevel);
    layout.member("m_pTips", m_pTips);
}

void UserLevelup::onEnter() {
    // The popup may enter more than once; the figures are filled and the sound is played the first
    // time only.
    if (!m_read) {
        m_read = true;
        updateInfo();
        engine::EventCenter::shared()->postNotification(kPlaySfx, engine::String::create(configText("user_lvup_sfx")));
    }
    DPopup::onEnter();
}

void UserLevelup::updateInfo() {
    const unsigned level = player()->getUserLv();
    UserModel* users = models()->getUserModel();
    const user::UserBase* row = users->getUserBaseByLv(level);
    const user::UserUpAward* award = users->getUserUpAwardByLv(level);
    // Without an award row the popup reports the configuration error and leaves its texts as the
    // layout has them. The return also guards unlockedPosition, which uses the row of this level
    // unchecked.
    if (!award) return tips()->error("升级奖励信息配置错误");

    m_award1Num->setString(std::to_string(award->getPoints()));
    m_award2Num->setString(std::to_string(award->getCoins()));
    m_maxPower->setString(std::to_string(row ? row->getMaxPower() : 0));
    m_unlockWarriorNum->setString(std::to_string(award->getUnlockPosNum()));
    m_pLevel->setString(std::to_string(award->getUserLv()));
    fillHolder(m_pEffectNode, resources()->getUIAnimate("userlevelup"));
    fillHolder(m_pLightEffectNode, resources()->getUIAnimate("levelup"));
    const bool unlocked = unlockedPosition(level);
    m_pNavButton->setVisible(unlocked);
    m_pCloseButton->setVisible(!unlocked);
    // The members used below are bound only by bindPrize, so with the other layout they are null.
    if (m_noPrizeSection) return;

    showPrize();
    const prize::PrizeItemCheckerLevelTips* tip = getPrizeTipsInfo();
    m_pTips->setVisible(tip != nullptr);
    if (tip) m_pTips->setString(tip->getDesc());
}

// A level whose award row names more positions than the level before it has unlocked one.
bool UserLevelup::unlockedPosition(unsigned level) const {
    UserModel* users = models()->getUserModel();
    const user::UserUpAward* now = users->getUserUpAwardByLv(level);
    // If level 10 names 4 positions and level 9 names 3, a position was unlocked; equal numbers
    // mean none was.
    const user::UserUpAward* before = users->getUserUpAwardByLv(level - 1);
    if (!before) {
        logWarning("there is no level award row of level {} to compare with", level - 1);
        return false;
    }
    return now->getUnlockPosNum() > before->getUnlockPosNum();
}

void UserLevelup::showPrize() {
    if (!m_prize) return;
    m_award.show(m_prize);

    const bool qualified = m_prize->isQualified();
    m_pLingContainer->setVisible(qualified);
    m_pInProcess->setVisible(!qualified);
    // For a prize of level 12 at level 10 this shows 2. The prize was picked with a threshold no
    // lower than the player's level, which keeps the unsigned difference from wrapping.
    if (!qualified) m_pPoorLevel->setString(std::to_string(m_prize->getThreshold() - player()->getUserLv()));
}

void UserLevelup::closePopup() {
    // Navigation comes first, while the popup and its button are still there to be asked.
    if (m_pNavButton && m_pNavButton->isVisible()) game()->NavigateTo(navigation::kNavChangeFormation);
    closeWithoutNavigating();
}

void UserLevelup::closeWithoutNavigating() {
    // Closing may release the last other reference to the popup, so this one keeps it alive until
    // the method ends.
    RefPtr<UserLevelup> held = this;
    DPopup::closePopup();
    globalEvents()->postNotification(kHideLevelup);
}

// The reply marks the prize drawn and shows its awards.
void UserLevelup::lingCallBack() {
    if (!m_prize) return;
    if (m_prize->getCheckerType() == prize::kCheckLoginDays) {
        httpClient()->activityTLoginAward(m_prize->getThreshold());
    } else if (m_prize->getCheckerType() == prize::kCheckLevel) {
        httpClient()->activityLvUpAward(m_prize->getThreshold());
    }
    // Not closePopup, which would open the line-up screen whenever the navigation button is
    // visible.
    closeWithoutNavigating();
}
