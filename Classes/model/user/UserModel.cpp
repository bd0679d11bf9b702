/*
 * Keeps the player's record and the level, VIP and privilege tables, and brings them up to date
 * from server data. JSON enters through parseUserInfo and parsePrivileges, which change this
 * shared state and then post events for observers. Two timers ask the server for more: a repeating
 * one for the user info, whose interval resetSchedule picks, and a single shot that fires just
 * after the earliest privilege ends. The price and VIP queries read the same state, so their
 * answers are as fresh as the last parsed reply.
 */
#include "model/user/UserModel.h"

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/platform/KnownAccounts.h"
#include "model/platform/PlatformManager.h"
#include "model/user/UserEvents.h"
#include "network/HttpClient.h"
#include "utils/TimeUtil.h"
#include "utils/TimerUtil.h"

using namespace user;

namespace {

constexpr int kDiscountPrivileges[] = {7, 8, 9};

}  // namespace

UserInfo* player() { return models()->getUserModel()->getUserInfo(); }

// The order matters: the record has to exist before it is observed, and resetSchedule reads it to
// find the interval.
bool UserModel::init() {
    m_user = UserInfo::create();
    loadUserLvExpData();
    loadUserUpAwardData();
    loadVipInfoData(readTable("data/vips"));
    loadPrivileges(readTable("data/privileges"));
    m_user->addObserver(this, &UserModel::resetSchedule, kResetSchedule);
    resetSchedule();
    globalEvents()->addObserver(this, &UserModel::onBuyMonthCard, kBuyMonthcard);
    return Model::init();
}

void UserModel::loadUserLvExpData() { m_levels = readRecordsById<UserBase>("data/user_lv_exp"); }

void UserModel::loadUserUpAwardData() { m_upAwards = readRecordsById<UserUpAward>("data/user_up_award"); }

void UserModel::loadVipInfoData(const Table& rows) {
    for (const TableRow& row : rows) {
        m_vips.add(engine::construct<VipInfo>(row));
        m_maxVipLevel = std::max(m_maxVipLevel, m_vips.back()->getVipLv());
    }
}

void UserModel::loadPrivileges(const Table& rows) {
    for (const TableRow& row : rows) m_privileges.set(row.asInt(0), engine::construct<Privilege>(row));
}

UserInfo* UserModel::parseUser(JsonView json, UserInfo* record) {
    if (!record) record = UserInfo::create();
    unsigned lastRush = record->m_lastRush;

    record->m_vipLevel = json["vip"].asUInt(record->m_vipLevel);
    record->m_level = json["lv"].asUInt(record->m_level);
    json.read("uid", record->m_userId);
    json.read("pid", record->m_platId);
    json.read("name", record->m_name);
    json.read("exp", record->m_exp);
    json.read("point", record->m_points);
    record->m_power = std::max(json["pow"].asInt(record->m_power), 0);  // a stamina below zero is none
    json.read("coin", record->m_coins);
    json.read("mid", record->m_mid);
    json.read("lastRush", record->m_lastRush);
    json.read("vip_bag", record->m_vipBag);
    json.read("tamount", record->m_amount);
    json.read("pow_times", record->m_powTimes);
    json.read("reg_ts", record->m_regTs);
    json.read("last_login_ts", record->m_lastLoginTs);
    json.read("monthcard", record->m_monthCard);
    json.read("charged", record->m_charged);
    json.read("everCharged", record->m_everCharged);

    // Without "up_ts", a reply that carries "pow" counts as measured now; one with neither yields
    // 0 and leaves the old stamp alone.
    if (unsigned powerTime = json["up_ts"].asUInt(json.has("pow") ? serverTime() : 0)) record->stampPower(powerTime);
    if (record->m_lastRush != lastRush) postNotification(kPveRushTime);
    return record;
}

void UserModel::parseUserInfo(JsonView json, bool* leveledUp) {
    unsigned oldLevel = m_user->getUserLv(), oldVipLevel = m_user->getVipLevel();
    parseUser(json, m_user);
    // Level 0 means that no record had arrived yet, so going from 0 to 12 on the first load is no
    // level-up, while 12 to 13 is.
    bool rose = oldLevel != 0 && m_user->getUserLv() > oldLevel;
    if (leveledUp) *leveledUp = rose;

    m_user->postNotification(kUpdateUseinfo);
    if (platformManager()->getNoUserPlugin()) {
        knownAccounts::remember(platformManager()->getTypedName(), m_user->getUserName());
    }
    if (rose) {
        m_user->getUpAward();
        postNotification(kUserLevelup);
        globalEvents()->postNotification(kUserLevelup);
        AnalyticsManager::sharedAnalyticsManager()->userLevelUp(m_user->getUserLv());
    }
    if (m_user->getVipLevel() > oldVipLevel) {
        postNotification(kUserViplevelup);
        globalEvents()->postNotification(kUserViplevelup);
    }
}

void UserModel::updateUserInfo(float) { httpClient()->getUserInfo(nullptr, true, false); }

// Replaces the running poll, so that repeated calls do not pile up timers. A recovery time of 0
// falls back to the configured interval, and if the result is still not positive there is no poll
// at all.
void UserModel::resetSchedule() {
    int seconds = m_user->getPowerRecTime();
    if (seconds == 0) seconds = configInt("USER_POWER_REFRESH_INTERVAL");
    serverTimers()->unschedule(this, &UserModel::updateUserInfo);
    if (seconds > 0) serverTimers()->schedule({this, &UserModel::updateUserInfo}, seconds);
}

// Sets the local flag at once; a later reply with "monthcard" overwrites it.
void UserModel::onBuyMonthCard() { m_user->m_monthCard = true; }

VipInfo* UserModel::getVipInfoByVipLevel(unsigned level) const {
    if (level == 0) return VipInfo::create();
    return m_vips.find([&](VipInfo* vip) { return vip->getVipLv() == level; });
}

// Takes the last row that the money covers, so the table has to list its prices in ascending
// order. With prices 10, 50 and 100, a sum of 60 leaves the first two and gives the level of the
// second; a sum below 10 gives 0.
std::uint8_t UserModel::getVipLevelByRmb(int money) const {
    VipInfo* vip = m_vips.filter([&](VipInfo* each) { return each->getRmb() <= money; }).back();
    return vip ? vip->getVipLv() : 0;
}

// An amount of 30 against a price of 100 gives 70. The result turns negative once the amount has
// passed the price: 120 gives -20.
int UserModel::getToVipLevelCost(unsigned level) const {
    if (VipInfo* vip = getVipInfoByVipLevel(level)) return static_cast<int>(vip->getRmb() - m_user->getAmount());
    logWarning("unknown VIP level {}", level);
    return 0;
}

void UserModel::parsePrivileges(JsonView privileges) {
    for (JsonView json : privileges.elements()) {
        Privilege* privilege = m_privileges.at(json["id"].asInt());
        if (!privilege) continue;
        privilege->setEnabled(true);
        privilege->setEndTs(json["endTs"].asUInt(privilege->getEndTs()));
        m_earliestEnd = std::min(m_earliestEnd, privilege->getEndTs());
    }
    m_privilegesSynced = true;
    if (m_earliestEnd != kNoEnd) {
        // The inner minimum keeps the unsigned subtraction from wrapping when the end has passed:
        // end 1000 at time 940 leaves 60, at time 1010 it leaves 0. The extra second puts the
        // refresh after the end.
        unsigned left = m_earliestEnd - std::min(serverTime(), m_earliestEnd);
        serverTimers()->scheduleOnce({this, &UserModel::refreshPrivileges}, left + 1);
    }
    postNotification(kGetPrivileges);
}

void UserModel::resetPrivileges() {
    for (Privilege* privilege : m_privileges) privilege->setEnabled(false);
    m_privilegesSynced = false;
}

void UserModel::refreshPrivileges(float) {
    resetPrivileges();
    httpClient()->userPrivileges(nullptr, true, false);
    // parsePrivileges can only lower this value, so an end already past would otherwise stay the
    // minimum and bring on a refresh every second.
    m_earliestEnd = kNoEnd;
}

void UserModel::getPrivileges(engine::Array* enabled) const {
    if (!enabled) return;
    enabled->removeAllObjects();
    for (Privilege* privilege : m_privileges) {
        if (privilege->getEnabled()) enabled->addObject(privilege);
    }
}

// Discounts do not add up: the first enabled one in the order of kDiscountPrivileges wins. A
// fraction of -0.2 gives the factor 0.8.
float UserModel::getPrivilegeDiscount() const {
    for (int id : kDiscountPrivileges) {
        Privilege* privilege = m_privileges.at(id);
        if (privilege && privilege->getEnabled()) return 1 + privilege->getDiscount();
    }
    return 1;
}

unsigned UserModel::getDiscountedPrice(unsigned price) const {
    double discounted = std::ceil(static_cast<float>(price) * getPrivilegeDiscount());
    // A price of 99 at 0.8 is 79.2 and becomes 80. The clamp comes before the cast because
    // converting a double outside the range of unsigned is undefined.
    return static_cast<unsigned>(std::clamp<double>(discounted, 0, ~0u));
}

// One shared bit is enough: a mask of 6 matches an enabled privilege with bit 2 or bit 4, and a
// mask of 0 matches none.
bool UserModel::checkPrivilegeType(unsigned mask) const {
    return m_privileges.find([&](Privilege* each) { return each->getEnabled() && (each->getPrivilegeType() & mask); });
}
