/*
 * Works out how far a destiny has been fed, what it can still take and whether its reward can be
 * collected. A destiny holds level records and each record holds slots; the owner is handed down
 * that chain because records and slots ask it for the level. The destiny in turn picks the record
 * for its level and queries that record's slots. The player's level, heroes, souls, rate and
 * server time are read anew on each call.
 */
#include "model/destiny/DestinyInfo.h"

#include <cmath>

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/destiny/DestinyEvents.h"
#include "model/gear/Growth.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "utils/TimeUtil.h"

namespace destiny {

static unsigned upgradeRate() { return configUInt("destiny_upgrade_rate"); }
static unsigned startOfToday() { return TimeUtil::getStartTimeOfToday(serverTime()); }

void DestinySlot::copyFrom(const DestinySlot* other) {
    if (!other) return;
    m_wid = other->m_wid;
    m_fed = other->m_fed;
    m_needed = other->m_needed;
}

void DestinySlot::setOwner(DestinyInfo* owner) { m_owner = owner; }

unsigned DestinySlot::getCurrentNum() const {
    // Reporting the full need makes isSlotUnlock true, so isCanCollect refuses more food in both
    // states.
    return m_owner && (m_owner->isFullLevel() || m_owner->isNeedReAward()) ? m_needed : m_fed;
}

bool DestinySlot::isCanCollect() const {
    if (isSlotUnlock()) return false;
    WarriorModel* heroes = models()->getWarriorModel();
    // A soul is enough; the hero itself counts only while it is not fielded.
    return heroes->getSoulInfoByWID(m_wid) ||
           (heroes->getWarriorCurInfoByWID(m_wid) && !WarriorModel::isFielded(m_wid));
}

bool DestinySlotAny::canRise() const { return m_owner && !m_owner->isFullLevel() && !m_owner->isEqUserLevel(); }

unsigned DestinySlotAny::getLvUpgradeNum() const {
    return m_owner ? upgradeRate() * (m_owner->getLevel() + (m_owner->isFullLevel() ? 0 : 1)) : 0;
}

unsigned DestinySlotAny::getLvCurrentNum() const {
    if (!canRise()) return getLvUpgradeNum();
    const unsigned level = m_owner->getLevel();
    // Level n costs rate * n, so reaching the current level took rate * level * (level + 1) / 2,
    // which is subtracted from the total. With rate 10, level 2 and 45 fed, 45 - 30 leaves 15 of
    // the 30 needed.
    return growth::truncate(static_cast<float>(m_fed) - static_cast<float>(upgradeRate() * (level + 1) * level) * 0.5f);
}

bool DestinySlotAny::isCanCollect() const {
    WarriorModel* heroes = models()->getWarriorModel();
    return canRise() && (!heroes->getSoulVec()->empty() || heroes->isHasWarriorsUnBattle());
}

void DestinyUpgradeInfo::copyFrom(const DestinyUpgradeInfo* other) {
    if (!other) return;
    m_rewardType = other->m_rewardType;
    m_rewardId = other->m_rewardId;
    m_amount = other->m_amount;
}

void DestinyUpgradeInfo::setOwner(DestinyInfo* owner) {
    m_owner = owner;
    for (DestinySlot* slot : m_slots) slot->setOwner(owner);
}

void DestinyUpgradeInfo::addSlot(DestinySlot* slot) {
    if (!slot) return;
    slot->setOwner(m_owner);
    m_slots.add(slot);
}

unsigned DestinyUpgradeInfo::getRewardItemNum() { return growth::truncate(rewardAmount()); }

float DestinyAnyUpgradeInfo::rewardAmount() const {
    // Sums a series growing by five percent over all levels reached: an amount of 100 gives 0 at
    // level 0, 100 at level 1 and 205 at level 2.
    return m_owner ? m_amount * (std::pow(1.05f, static_cast<float>(m_owner->getLevel())) - 1) / 0.05f : 0;
}

void DestinyInfo::copyFrom(const DestinyInfo* other) {
    if (!other) return;
    DestinyUpgradeInfo* record = DestinyAnyUpgradeInfo::create();
    record->copyFrom(other->getCurrentDestinyUpgradeInfo());
    DestinySlot* slot = DestinySlotAny::create();
    slot->copyFrom(other->getDestinySlotByIndex(0));
    // The record has no owner yet; adding it to this destiny below passes the owner on to the
    // slot.
    record->addSlot(slot);
    m_facts = other->m_facts;
    m_records.clear();
    addDestinyUpgradeInfo(record);
}

void DestinyInfo::addDestinyUpgradeInfo(DestinyUpgradeInfo* record) {
    if (!record) return;
    record->setOwner(this);
    m_records.add(record);
}

unsigned DestinyInfo::getUpgradeIndexByLevel(unsigned level) const {
    // Record 0 leads from level 0 to 1. At a maximum of 5, level 5 stays on record 4, and the
    // check for 0 keeps the subtraction from wrapping.
    return isRequireAny() || getMaxLevel() == 0 ? 0 : std::min(level, getMaxLevel() - 1);
}

ArrayOf<DestinySlot> DestinyInfo::slots() const {
    DestinyUpgradeInfo* record = getCurrentDestinyUpgradeInfo();
    return record ? record->getSlots() : ArrayOf<DestinySlot>();
}

bool DestinyInfo::isEqUserLevel() const { return getLevel() == player()->getUserLv(); }

unsigned DestinyInfo::getLvDisplay() const {
    if (isRequireAny()) return isFullLevel() || isEqUserLevel() ? getLevel() : getLevel() + 1;
    // Shows the level being worked towards, but stays on the reached one while its reward waits.
    return isNeedReAward() ? getLevel() : std::min(getLevel() + 1, getMaxLevel());
}

bool DestinyInfo::isCanReward() const {
    if (getLevel() == 0) return false;
    if (getRewardType() == kDestinyRewardOnce) return getRewardTime() == 0;
    // A daily reward opens again once its last collection lies before the start of today.
    return getRewardType() == kDestinyRewardDaily && getRewardTime() < startOfToday();
}

bool DestinyInfo::isReWard() const {
    if (getRewardType() == kDestinyRewardOnce) return getRewardTime() != 0;
    return getRewardType() == kDestinyRewardDaily && getRewardTime() > startOfToday();
}

bool DestinyInfo::isCanCollect() const {
    return slots().find([](DestinySlot* slot) { return slot->isCanCollect(); });
}

void DestinyInfo::setCanCollectDirty() { postNotification(kDestinyUpdated); }

float DestinyInfo::getPercent() const {
    unsigned fed = 0, needed = 0;
    for (DestinySlot* slot : slots()) {
        fed += slot->getCurrentNum();
        needed += slot->getUpgradeNum();
    }
    // Slots weigh by their need: 2 of 10 and 5 of 5 give 7 / 15, about 0.47. No slots or no need
    // gives 0 instead of a division by zero.
    return needed ? static_cast<float>(fed) / static_cast<float>(needed) : 0;
}

}  // namespace destiny
