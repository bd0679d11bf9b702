#include "scenes/game/user/UserLevelup.h"

#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "engine/base/EventCenter.h"
#include "model/config/ConfigModel.h"
#include "model/drop/AwardModels.h"
#include "model/drop/Drop.h"
#include "model/prize/PrizeItem.h"
#include "model/prize/PrizeModel.h"
#include "model/user/UserEvents.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/Lang.h"
#include "utils/SoundEvents.h"

using namespace drop;

namespace {

// A prize row's look in the level-up popup: its name, icon and grade tint, and which marks show.
struct PrizeLook {
    std::string name;
    engine::Sprite* icon = nullptr;
    std::optional<engine::Color3B> grade;
    bool soul = false, dress = false;
};

const std::string& itemName(const item::ItemBase* base) {
    static const std::string none;
    return base ? base->getItemName() : none;
}

std::optional<PrizeLook> lookOf(const prize::PrizeItem* prize) {
    PrizeLook look;
    const unsigned id = prize->getDropId();
    ResourceManager* icons = resources();
    ItemModel* items = models()->getItemModel();
    switch (prize->getDropType()) {
    case kDropTypeItem:
    case kDropTypePkg: {
        const item::ItemBase* base = items->getItemBaseByID(id);
        if (!base) logError("a level prize names the unknown item {}", id);
        look.name = itemName(base);
        look.icon = icons->getItemIcon50PForList(id);
        if (base && base->getItemGrade() != 0) look.grade = items->getItemColorByGrade(base->getItemGrade());
        return look;
    }
    case kDropTypeEquip: {
        const equip::EquipBaseInfo* base = models()->getEquipModel()->getEquipBaseInfoByID(id);
        if (!base) logError("a level prize names the unknown equipment {}", id);
        look.name = base ? base->getEquipName() : "";
        look.icon = icons->getEquipIcon50PForList(base ? base->getEquipId() : id);
        if (base && base->getEquipGrade() != 0)
            look.grade = models()->getEquipModel()->getEquipColorByGrade(base->getEquipGrade());
        return look;
    }
    case kDropTypeSoul:
    case kDropTypeWarrior: {
        WarriorModel* heroes = models()->getWarriorModel();
        const warrior::WarriorBaseInfo* base = heroes->getWarriorBaseByWID(id);
        if (!base) logError("a level prize names the unknown hero {}", id);
        look.name = base ? base->getWarriorName() : "";
        look.icon = icons->getWarriorIcon50PForActivityList(base ? base->getResId() : 0);
        look.grade = heroes->getWarriorColorByWid(id);
        look.soul = prize->getDropType() == kDropTypeSoul;
        return look;
    }
    case kDropTypeCoin:
    case kDropTypePoint: {
        const bool coin = prize->getDropType() == kDropTypeCoin;
        const unsigned item = configUInt(coin ? "ITEM_COIN" : "ITEM_POINT");
        look.name = localText(coin ? "Coin" : "Point");
        look.icon = icons->getItemIcon50PForList(item);
        return look;
    }
    case kDropTypeVip: {
        const user::VipInfo* vip = models()->getUserModel()->getVipInfoByVipLevel(prize->getDropNum());
        const unsigned item = vip ? unsigned(vip->getVipItemId()) : 0;
        look.name = itemName(items->getItemBaseByID(item));
        look.icon = icons->getItemIcon50PForList(item);
        return look;
    }
    case kDropTypeAvatar: {
        const avatar::AvatarBaseInfo* dress = models()->getAvatarModel()->getAvatarBaseInfoById(id);
        look.name = dress ? dress->getName() : "";
        look.icon = icons->getWarriorIcon50PForActivityList(id);
        look.dress = true;
        return look;
    }
    default: return {};
    }
}

}  // namespace

bool UserLevelup::init() {
    if (!DPopup::init(true)) return false;
    PrizeModel* prizes = models()->getPrizeModel();
    m_prizes = prizes->getNotDrawnPrizeList();
    m_tips = prizes->getPrizeTipsList();
    m_noPrizeSection = player()->getUserLv() >= getPrizeMaxLevel();
    m_prize = getPrizeInfo();
    // Read here, so that a popup whose layout is damaged is never opened.
    return m_noPrizeSection ? addLayout("ui/ccb/userLevelup")
                            : addLayout("ui/ccb/userLevelup1", [this](LayoutBinder& layout) { bindPrize(layout); });
}

unsigned UserLevelup::getPrizeMaxLevel() const {
    for (unsigned i = m_prizes.size(); i-- > 0;) {
        if (m_prizes.at(i)->getCheckerType() == prize::kCheckLevel) return m_prizes.at(i)->getThreshold();
    }
    return 0;
}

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
    layout.menu("onConfirmBut", &UserLevelup::closePopup);
    layout.menu("onNavBut", &UserLevelup::closePopup);
    layout.menu("lingCallBack", &UserLevelup::lingCallBack);
}

void UserLevelup::bindPrize(LayoutBinder& layout) {
    bind(layout);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pBgGrade", m_pBgGrade);
    layout.member("m_pSoulMark", m_pSoulMark);
    layout.member("m_pDressMark", m_pDressMark);
    layout.member("m_pAmountContainer", m_pAmountContainer);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pName", m_pName);
    layout.member("m_pAmount", m_pAmount);
    layout.member("m_pLingContainer", m_pLingContainer);
    layout.member("m_pInProcess", m_pInProcess);
    layout.member("m_pPoorLevel", m_pPoorLevel);
    layout.member("m_pTips", m_pTips);
}

void UserLevelup::onEnter() {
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
    const user::UserUpAward* before = users->getUserUpAwardByLv(level - 1);
    if (!before) {
        logWarning("there is no level award row of level {} to compare with", level - 1);
        return false;
    }
    return now->getUnlockPosNum() > before->getUnlockPosNum();
}

void UserLevelup::showPrize() {
    if (!m_prize) return;
    m_pSoulMark->setVisible(false);
    m_pDressMark->setVisible(false);
    m_pAmountContainer->setVisible(true);
    m_pContainer->removeAllChildren();
    m_pBgGrade->setVisible(false);
    const std::optional<PrizeLook> look = lookOf(m_prize);
    if (!look) return;

    m_pName->setString(look->name);
    fillHolder(m_pContainer, look->icon);
    m_pBgGrade->setVisible(look->grade.has_value());
    if (look->grade) m_pBgGrade->setColor(*look->grade);
    m_pSoulMark->setVisible(look->soul);
    m_pDressMark->setVisible(look->dress);

    const bool qualified = m_prize->isQualified();
    m_pLingContainer->setVisible(qualified);
    m_pInProcess->setVisible(!qualified);
    if (!qualified) m_pPoorLevel->setString(std::to_string(m_prize->getThreshold() - player()->getUserLv()));
    m_pAmount->setString(std::to_string(m_prize->getDropNum()));
    m_pDesc->setString(m_prize->getDesc());
}

void UserLevelup::closePopup() {
    if (m_pNavButton && m_pNavButton->isVisible()) game()->NavigateTo(navigation::kNavChangeFormation);
    closeWithoutNavigating();
}

void UserLevelup::closeWithoutNavigating() {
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
    closeWithoutNavigating();
}
