/*
 * Keeps the player's balances, power, experience and VIP level, and announces their changes.
 * Relative changes are clamped first and then go through the absolute setters, which post only if
 * the value differs. Experience can raise the level, which grants awards straight into the fields
 * and leaves the posting to addExp. The time queries compute from server time and stored stamps on
 * each call.
 */
#include "model/user/UserInfo.h"

#include <limits>

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "utils/TimeUtil.h"

namespace user {
namespace {

UserModel* model() { return models()->getUserModel(); }

// Stays between 0 and the largest Amount.
template <class Amount>
Amount changed(Amount amount, std::int64_t delta) {
    // The builtin adds exactly and reports whether the sum fits Amount. For an unsigned 5 and a
    // delta of -8 it does not fit, which gives 0; for an int, -3 fits and the max below raises it
    // to 0.
    Amount result;
    if (__builtin_add_overflow(amount, delta, &result)) return delta < 0 ? 0 : std::numeric_limits<Amount>::max();
    return std::max<Amount>(result, 0);
}

}  // namespace

void UserInfo::updatePoints(unsigned points, float delay) {
    if (std::exchange(m_points, points) != points) postNotification(kUpdateUseinfo, delay);
}

void UserInfo::updateCoins(std::uint64_t coins, float delay) {
    if (std::exchange(m_coins, coins) != coins) postNotification(kUpdateUseinfo, delay);
}

void UserInfo::setPower(int power, float delay) {
    power = std::max(power, 0);
    int old = std::exchange(m_power, power);
    if (old == power) return;
    // Recovery starts when power drops below the maximum. With a maximum of 100, going from 100 to
    // 95 stamps the time, but from 95 to 90 keeps the running timer, so spending does not delay
    // the next point.
    if (old >= getMaxPower() && power < getMaxPower()) stampPower(serverTime());
    postNotification(kUpdateUseinfo, delay);
}

void UserInfo::stampPower(unsigned time) {
    m_updatePowerTs = time;
    postNotification(kResetSchedule);
}

void UserInfo::changePoints(int delta, float delay) { updatePoints(changed(m_points, delta), delay); }

void UserInfo::changeCoins(std::int64_t delta, float delay) { updateCoins(changed(m_coins, delta), delay); }

void UserInfo::changePower(int amount, bool add, float delay) {
    // Widening before the negation keeps the smallest int from overflowing.
    setPower(changed(m_power, add ? amount : -std::int64_t{amount}), delay);
}

void UserInfo::addExp(unsigned exp, float delay) {
    if (exp == 0 || checkLevelLimit()) return;
    m_exp = changed(m_exp, exp);
    // A large gain, such as a sweep's, may pass several levels: each one is given with its award.
    bool rises = false;
    // Experience is a running total and is not reduced by a level. If levels 2 and 3 need 100 and
    // 250 in total, a level 1 player reaching 260 rises twice. The level must go up before
    // getUpAward(), which looks up the award by the present level.
    for (UserBase* next = model()->getUserBaseByLv(m_level + 1);
         next && m_exp >= next->getTotalExp() && !checkLevelLimit(); next = model()->getUserBaseByLv(m_level + 1)) {
        ++m_level;
        getUpAward();
        rises = true;
    }
    postNotification(kUpdateUseinfo, delay);
    if (!rises) return;
    postNotification(kUserLevelup, delay);
    globalEvents()->postNotification(kUserLevelup, delay);
    AnalyticsManager::sharedAnalyticsManager()->userLevelUp(m_level);
}

void UserInfo::getUpAward() {
    UserUpAward* award = model()->getUserUpAwardByLv(m_level);
    if (!award || !model()->getUserBaseByLv(m_level)) return;
    // Refills power to the new level's maximum, but takes nothing from a player who already holds
    // more.
    m_power = std::max(m_power, getMaxPower());
    m_points = changed(m_points, award->getPoints());
    m_coins = changed(m_coins, award->getCoins());
}

void UserInfo::setLocked(bool locked, float delay) {
    m_locked = locked;
    if (!locked) postNotification(kUpdateUseinfo, delay);
}

void UserInfo::setVipLevel(std::uint8_t level) {
    std::uint8_t old = std::exchange(m_vipLevel, level);
    if (level == old) return;
    if (level > old) {
        postNotification(kUserViplevelup);
        globalEvents()->postNotification(kUserViplevelup);
    }
    postNotification(kUpdateUseinfo);
}

bool UserInfo::checkLevelLimit() const { return m_level >= configInt("USER_LEVEL_MAX"); }

int UserInfo::getRushCD() const {
    // Signed 64-bit arithmetic keeps a last rush in the future from wrapping; it counts as no time
    // passed, so the full cooldown remains.
    std::int64_t passed = std::int64_t{serverTime()} - m_lastRush;
    return static_cast<int>(configInt("PVE_RUSH_CD_TIME") - std::max<std::int64_t>(passed, 0));
}

int UserInfo::getRushCDCost() const {
    // Charges by the minute and rounds up after the discount: 90 seconds at a factor of 0.5 make
    // 0.75, so 1. Once the rush is allowed, the result is 0 or less.
    return static_cast<int>(std::ceil(getRushCD() / 60.0f * model()->getPrivilegeDiscount()));
}

int UserInfo::getRemainBuyPowTimes() const {
    VipInfo* vip = model()->getVipInfoByVipLevel(m_vipLevel);
    if (vip) return static_cast<int>(vip->getAddPowerCountMax() - m_powTimes);
    logWarning("unknown VIP level {}", m_vipLevel);
    return 0;
}

int UserInfo::getMaxPower() const {
    UserBase* base = model()->getUserBaseByLv(m_level);
    return base ? static_cast<int>(base->getMaxPower()) : 0;
}

int UserInfo::getPowerRecTime() const {
    int interval = configInt("USER_POWER_REFRESH_INTERVAL");
    unsigned now = serverTime();
    if (interval <= 0 || m_updatePowerTs == 0 || m_power >= getMaxPower() || now < m_updatePowerTs) return 0;
    // A whole number of intervals means that a point is due right now.
    unsigned passed = now - m_updatePowerTs;
    // With an interval of 300, 0 seconds passed give 300, 1 gives 299, 300 give 0 and 301 give 299
    // again.
    return passed == 0 ? interval : interval - 1 - static_cast<int>((passed - 1) % interval);
}

int UserInfo::getPowerFullTime() const {
    if (m_power >= getMaxPower()) return 0;
    // The next point takes the rest of the running interval, and each further one a whole
    // interval: 3 points missing, 200 seconds left and an interval of 300 make 800.
    return getPowerRecTime() + configInt("USER_POWER_REFRESH_INTERVAL") * (getMaxPower() - m_power - 1);
}

bool UserInfo::isNewUser() const { return TimeUtil::isSameDay(m_regTs, serverTime()); }

}  // namespace user
