/*
 * Holds the records behind VIP levels and timed perks. A VipInfo has no setters and stays as its
 * table row built it, while a Privilege joins fixed table values with an end time and an enabled
 * flag that change at run time. Those two are independent: passing the end time does not clear the
 * flag, so the owner has to do that.
 */
#pragma once

#include "model/Model.h"

namespace user {

// What one VIP level costs and allows.
class VipInfo : public ValueObjcet {
public:
    static VipInfo* create() { return engine::construct<VipInfo>(); }
    VipInfo() = default;
    explicit VipInfo(const TableRow& row);

    std::uint8_t getVipLv() const { return m_level; }
    int getPoint() const { return m_point; }
    int getRmb() const { return m_rmb; }
    const std::string& getVipDesc() const { return m_desc; }
    std::uint8_t getAddPowerCountMax() const { return m_addPowerCountMax; }
    float getPrestigeRatio() const { return m_prestigeRatio; }
    int getVipItemId() const { return m_itemId; }
    int getVipBoxId() const { return m_boxId; }
    int getPvpMax() const { return m_pvpMax; }
    int getPractiseMax() const { return m_practiseMax; }
    int getFriendsMax() const { return m_friendsMax; }
    int getTeamResetMax() const { return m_teamResetMax; }
    int getStarTimes() const { return m_starTimes; }

private:
    // These defaults are what UserModel hands out for level 0, so changing them changes what a
    // player without VIP gets.
    std::uint8_t m_level = 0, m_addPowerCountMax = 1;
    int m_point = 0, m_rmb = 0;
    std::string m_desc;
    float m_prestigeRatio = 1;
    int m_itemId = 0, m_boxId = 0, m_pvpMax = 0, m_practiseMax = 0, m_friendsMax = 0, m_teamResetMax = 0,
        m_starTimes = 0;
};

// Each value is a single bit, so that several fit in one mask. Their order follows columns 2 to 5
// of the privilege table, which the constructor of Privilege turns into bits by position.
enum PrivilegeType {
    kPrivilegeAutoEnhance = 1,
    kPrivilegeRush = 2,
    kPrivilegeOnceMore = 4,
    kPrivilegeFastestBattle = 8,
};

// A perk that the server switches on until an end time.
class Privilege : public ValueObjcet {
public:
    explicit Privilege(const TableRow& row);

    int getID() const { return m_id; }
    unsigned getEndTs() const { return m_endTs; }
    void setEndTs(unsigned time) { m_endTs = time; }
    const std::string& getContent() const { return m_content; }
    // Bits of PrivilegeType.
    unsigned getPrivilegeType() const { return m_type; }
    bool getEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // A signed fraction, such as -0.2.
    float getDiscount() const { return m_discount; }

private:
    int m_id;
    std::string m_content;
    float m_discount;
    unsigned m_type = 0, m_endTs = 0;
    bool m_enabled = false;
};

}  // namespace user
