/*
 * Builds the VIP and privilege records from table rows by column position, so a reordered table
 * would fill the wrong fields.
 */
#include "model/user/Vip.h"

#include "model/config/ConfigModel.h"

namespace user {

VipInfo::VipInfo(const TableRow& row) {
    // Keeps a product such as 1.3 x 10 from being cut down to 12.
    constexpr double kRoundingMargin = 0.0000001;
    int pointsPerMoney = configInt("POINT_TO_MONEY");

    m_level = row.asUInt(0);
    m_point = row.asInt(1);
    // A rate of 0 gives price 0 instead of a division by zero; otherwise the quotient drops its
    // fraction.
    m_rmb = pointsPerMoney == 0 ? 0 : m_point / pointsPerMoney;
    m_desc = engine::replaceAll(row.text(2), "\\n", "\n");
    m_addPowerCountMax = row.asUInt(3);
    m_prestigeRatio = static_cast<float>(row.asDouble(4) + kRoundingMargin);
    m_itemId = row.asInt(5);
    m_boxId = row.asInt(6);
    m_pvpMax = row.asInt(7);
    m_practiseMax = row.asInt(8);
    m_friendsMax = row.asInt(9);
    m_teamResetMax = row.asInt(10);
    m_starTimes = row.asInt(11);
}

Privilege::Privilege(const TableRow& row) : m_id(row.asInt(0)), m_content(row.text(1)), m_discount(row.asFloat(6)) {
    // Columns 2 to 5 become bits 0 to 3, so the cells 1, 0, 1, 0 give 1 + 4 = 5.
    for (unsigned bit = 0; bit < 4; ++bit) {
        if (row.asInt(2 + bit) != 0) m_type |= 1u << bit;
    }
}

}  // namespace user
