/*
 * Tells what an offer costs, how many of its goods the player owns, and whether it may be bought
 * or shown. The constructor stores the offer's fields and looks the description up once. Price,
 * owned number and the checks are worked out at each call from the player's current state, so they
 * follow a new level or discount.
 */
#include "model/mall/Product.h"

#include "model/DataManager.h"
#include "model/avatar/AvatarModel.h"
#include "model/equip/EquipModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"

namespace mall {
namespace {

std::string describe(const ProductBase& product) {
    unsigned id = product.getItemId();
    switch (product.getType()) {
    case kProductTypeItem:
    case kProductTypeVipPk:
        if (auto* item = models()->getItemModel()->getItemBaseByID(id)) return item->getItemDesc();
        break;
    case kProductTypeEquip:
        if (auto* equip = models()->getEquipModel()->getEquipBaseInfoByID(id)) return equip->getEquipDesc();
        break;
    case kProductTypeAvatar:
        if (auto* dress = models()->getAvatarModel()->getAvatarBaseInfoById(id)) return dress->getDesc();
        break;
    // Types without a case have no description and return quietly; the warning below is for a
    // handled type whose id was not found.
    default: return {};
    }
    logWarning("product {} sells {}, which is unknown", product.getPId(), id);
    return {};
}

}  // namespace

// base must not be null, since describe reads through it at once.
ProductInfo::ProductInfo(ProductBase* base, JsonView offer)
    : m_base(base),
      m_payType(offer["pay_type"].asInt(kProductPayTypePoint)),
      m_limited(offer["if_time"].asBool()),
      m_endTime(offer["end_ts"].asUInt()),
      m_unitPrice(offer["unit_price"].asUInt()),
      m_desc(describe(*base)) {}

unsigned ProductInfo::getPrice() const { return models()->getUserModel()->getDiscountedPrice(m_unitPrice); }

unsigned ProductInfo::getNum() const {
    switch (m_base->getType()) {
    case kProductTypeItem:
    case kProductTypeVipPk: return models()->getItemModel()->getItemNum(m_base->getItemId());
    // A dress is owned or not, so the comparison yields 1 or 0.
    case kProductTypeAvatar: return models()->getAvatarModel()->getAvatarInfoById(m_base->getItemId()) != nullptr;
    default: return 0;
    }
}

bool ProductInfo::isCanBuy() const {
    unsigned required = m_base->getReqNum();
    if (m_base->getReqDesc() == "vip") return player()->getVipLevel() >= required;
    // With "num_less" and 5, owning 4 still allows a purchase and owning 5 does not. The player's
    // level is checked separately, by isLevelReached.
    return m_base->getReqDesc() != "num_less" || getNum() < required;
}

bool ProductInfo::isLevelReached() const { return player()->getUserLv() >= static_cast<unsigned>(m_base->getNeedLv()); }

bool ProductInfo::isOnShow() const {
    bool bought = m_base->getReqDesc() == "vip" && player()->hasBoughtVipBag(m_base->getReqNum() & 0xFF);
    return isLevelReached() && !bought;
}

}  // namespace mall
