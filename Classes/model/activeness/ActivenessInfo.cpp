/*
 * Turns table rows and server JSON into tasks, progress and box rewards. Progress refers to the
 * shared task record found by id, and a reward becomes a drop only on demand, because its coin
 * amount depends on the player's level at that moment.
 */
#include "model/activeness/ActivenessInfo.h"

#include <cmath>
#include <limits>

#include "model/DataManager.h"
#include "model/activeness/ActivenessEvents.h"
#include "model/activeness/ActivenessModel.h"
#include "model/drop/DropModel.h"
#include "model/equip/EquipModel.h"
#include "model/item/ItemModel.h"
#include "model/navigation/NavigationModel.h"
#include "model/user/UserModel.h"

namespace activeness {
namespace {

// Scales by factor ^ (level - 1/3), with the power truncated before it is multiplied: at level 3,
// factor 2 gives 2^2.67 = 6.35, cut to 6, so a base of 100 becomes 600.
unsigned coinsAtPlayerLevel(unsigned base, float factor) {
    constexpr double kMost = std::numeric_limits<unsigned>::max();
    float exponent = (static_cast<float>(player()->getUserLv()) * 3.0f - 1.0f) / 3.0f;
    double coins = std::trunc(std::pow(double{factor}, double{exponent})) * base;
    // Clamped because converting a double beyond the range of unsigned is undefined; NaN fails the
    // comparison and gives 0.
    return coins > 0 ? static_cast<unsigned>(std::min(coins, kMost)) : 0;
}

}  // namespace

bool ActivenessInfo::isUnlocked() const {
    auto* node = models()->getNavigationModel()->getNavigationNodeByNavType(getNavType());
    // A task whose screen has no navigation node counts as unlocked.
    return !node || node->isUnlocked();
}

void UserActiveness::loadData(JsonView json) {
    json.read("times", m_times);
    setInfo(models()->getActivenessModel()->getActivenessInfo(json["id"].asUInt()));
    postNotification(kUpdateUserActiveness);
}

drop::Drop* AwardItemInfo::toDrop(const AwardInfo* box) const {
    switch (m_type) {
    case kAwardTypeCoin: return drop::Drop::createCoin(coinsAtPlayerLevel(m_num, box ? box->getCoinFactor() : 1));
    case kAwardTypePoint: return drop::Drop::createPoint(m_num);
    case kAwardTypeItem: return drop::Drop::create(item::ItemInfo::create(m_id, m_num));
    case kAwardTypeEquip: return drop::Drop::create(equip::EquipCurInfo::create(m_id));
    default: return nullptr;
    }
}

void AwardInfo::loadLine(const TableRow& row) {
    m_points = row.asUInt(0);
    m_coinFactor = row.asFloat(1);
    // Rewards are triples of type, id and count from column 2; an incomplete last triple is
    // dropped, so 7 columns hold one reward.
    for (unsigned column = 2; column + 2 < row.size(); column += 3) {
        if (row.asInt(column) <= 0) continue;
        AwardItemInfo* reward = AwardItemInfo::create();
        reward->setType(AwardItemInfo::AwardItemType(row.asInt(column)));
        reward->setId(row.asUInt(column + 1));
        reward->setNum(row.asUInt(column + 2));
        m_rewards.add(reward);
    }
}

}  // namespace activeness
