#pragma once

#include <cstdint>

#include "model/Model.h"
#include "utils/Bits.h"

class UserModel;

namespace user {

// The player's own record. A `delay` holds back "update useinfo" for that many seconds, so that an animation can end
// before the header bar changes.
class UserInfo : public ValueObjcet {
public:
    static UserInfo* create() { return engine::make<UserInfo>(); }

    std::uint8_t getVipLevel() const { return m_vipLevel; }
    unsigned getUserId() const { return m_userId; }
    const std::string& getPlatId() const { return m_platId; }
    const std::string& getUserName() const { return m_name; }
    std::uint16_t getUserLv() const { return m_level; }
    unsigned getUserExp() const { return m_exp; }
    unsigned getPoints() const { return m_points; }
    int getPower() const { return m_power; }
    std::uint64_t getCoins() const { return m_coins; }
    unsigned getMid() const { return m_mid; }
    unsigned getLastRush() const { return m_lastRush; }
    unsigned getVipBag() const { return m_vipBag; }
    // All the money recharged so far.
    unsigned getAmount() const { return m_amount; }
    unsigned getPowTimes() const { return m_powTimes; }
    unsigned getRegTs() const { return m_regTs; }
    unsigned getLastLoginTs() const { return m_lastLoginTs; }
    bool getMonthCard() const { return m_monthCard; }
    unsigned getUpdatePowerTs() const { return m_updatePowerTs; }
    bool getLocked() const { return m_locked; }
    bool getCharged() const { return m_charged; }
    bool getEverCharged() const { return m_everCharged; }
    // Some power is left.
    bool hasPower() const { return m_power > 0; }
    // The player has recharged.
    bool isPayed() const { return m_charged; }
    // The VIP bag of that level has been bought.
    bool hasBoughtVipBag(unsigned level) const { return (m_vipBag & nthBit(level)) != 0; }
    // Registered on the present server day.
    bool isNewUser() const;

    void updatePoints(unsigned points, float delay = 0);
    void updateCoins(std::uint64_t coins, float delay = 0);
    void setPower(int power, float delay = 0);
    // None of the three goes below 0.
    void changePoints(int delta, float delay = 0);
    void changeCoins(std::int64_t delta, float delay = 0);
    void changePower(int amount, bool add, float delay = 0);
    // Gains at most one level.
    void addExp(unsigned exp, float delay = 0);
    // Grants the award of the present level, without a post.
    void getUpAward();
    // The header bar stands still while the record is locked.
    void setLocked(bool locked, float delay = 0);
    // The furthest stage won.
    void setMid(unsigned mapId) { m_mid = mapId; }
    void setVipLevel(std::uint8_t level);

    bool checkLevelLimit() const;
    // Seconds until the next rush; 0 or less once it is allowed.
    int getRushCD() const;
    int getRushCDCost() const;
    int getRemainBuyPowTimes() const;
    // 0 for a level that the table lacks.
    int getMaxPower() const;
    // Seconds until the next point of power, and until the last.
    int getPowerRecTime() const;
    int getPowerFullTime() const;

private:
    friend class ::UserModel;

    void stampPower(unsigned time);

    std::uint8_t m_vipLevel = 1;
    std::uint16_t m_level = 0;
    std::string m_platId, m_name;
    unsigned m_userId = 0, m_exp = 0, m_points = 0;
    int m_power = 0;
    std::uint64_t m_coins = 0;
    unsigned m_mid = 0, m_lastRush = 0, m_vipBag = 0, m_amount = 0, m_powTimes = 0;
    unsigned m_regTs = 0, m_lastLoginTs = 0, m_updatePowerTs = 0;
    bool m_monthCard = false, m_locked = false, m_charged = false, m_everCharged = false;
};

// Amounts that are already spent or earned, but not yet shown.
class UserInfoDiff : public engine::Object {
public:
    static UserInfoDiff* create() { return engine::construct<UserInfoDiff>(); }

    int exp = 0;
    int points = 0;
    std::int64_t coins = 0;
    int power = 0;
};

}  // namespace user
