/*
 * Holds the two per-level tables that drive levelling: one sets the experience thresholds and the
 * power maximum, the other the award for reaching a level. UserInfo looks both up by level, and
 * grants an award only if the level has a row in each.
 */
#pragma once

#include "model/Model.h"

namespace user {

class UserBase : public ValueObjcet {
public:
    static UserBase* create() { return engine::construct<UserBase>(); }
    UserBase() = default;
    // Columns are read by position, so their order in the table must match this list.
    explicit UserBase(const TableRow& row)
        : m_level(row.asUInt(0)), m_maxExp(row.asUInt(1)), m_totalExp(row.asUInt(2)), m_maxPower(row.asUInt(3)) {}

    unsigned getUserLv() const { return m_level; }
    // The experience from this level to the next.
    unsigned getMaxExp() const { return m_maxExp; }
    // All the experience that it takes to reach this level.
    unsigned getTotalExp() const { return m_totalExp; }
    unsigned getMaxPower() const { return m_maxPower; }

private:
    unsigned m_level = 0, m_maxExp = 0, m_totalExp = 0, m_maxPower = 0;
};

class UserUpAward : public ValueObjcet {
public:
    static UserUpAward* create() { return engine::construct<UserUpAward>(); }
    UserUpAward() = default;
    explicit UserUpAward(const TableRow& row)
        : m_level(row.asUInt(0)), m_coins(row.asUInt(1)), m_points(row.asUInt(2)), m_positions(row.asUInt(3)) {}

    unsigned getUserLv() const { return m_level; }
    unsigned getCoins() const { return m_coins; }
    unsigned getPoints() const { return m_points; }
    // Held in 8 bits, so a table value above 255 would lose its high bits.
    std::uint8_t getUnlockPosNum() const { return m_positions; }

private:
    unsigned m_level = 0, m_coins = 0, m_points = 0;
    std::uint8_t m_positions = 0;
};

}  // namespace user
