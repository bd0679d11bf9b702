/*
 * Decides whether the player meets a prize's condition: loadLine picks a checker by the row's
 * condition type, and isQualified hands that checker the row's threshold.
 */
#include "model/prize/PrizeItem.h"

#include "model/DataManager.h"
#include "model/prize/PrizeModel.h"
#include "model/user/UserModel.h"

namespace prize {

bool PrizeItemCheckerLoginDays::isQualified(unsigned threshold) const {
    return models()->getPrizeModel()->getTotalLoginDays() >= threshold;
}

bool PrizeItemCheckerLevel::isQualified(unsigned threshold) const { return player()->getUserLv() >= threshold; }

void PrizeItem::loadLine(const TableRow& row) {
    setData(row);
    switch (getCheckerType()) {
    case kCheckLoginDays: m_checker = engine::construct<PrizeItemCheckerLoginDays>(); break;
    case kCheckLevel: m_checker = engine::construct<PrizeItemCheckerLevel>(); break;
    // A prize left without a checker never qualifies, so it can't be offered as claimable.
    default: logError("prize {} has the unknown condition {}", getId(), getCheckerType());
    }
}

}  // namespace prize
