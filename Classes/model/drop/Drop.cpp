/*
 * Wraps an awarded thing or a plain amount in one Drop type, so that lists can hold awards of
 * every kind together. Each kind of record has its own overload, which fixes the type, and all of
 * them go through one check that refuses unusable records. Amounts pass through ofAmount instead
 * and carry no record. The getters recover the concrete class from the shared record pointer by a
 * cast at run time.
 */
#include "model/drop/Drop.h"

#include "model/drop/AwardModels.h"

namespace drop {
namespace {

// Guarantees that a drop made from a record has its configuration, which lets
// DropModel::dropContent read getBaseInfo() without a test. The record's own amount stays in the
// record, so the drop's is 0.
template <class Record>
Drop* ofRecord(DropType type, Record* record) {
    if (record && record->getBaseInfo()) return engine::construct<Drop>(type, record, 0);
    logWarning("an award of type {} names nothing that the tables know", static_cast<int>(type));
    return nullptr;
}

}  // namespace

Drop* Drop::create(equip::EquipCurInfo* record) { return ofRecord(kDropTypeEquip, record); }
Drop* Drop::create(avatar::AvatarInfo* record) { return ofRecord(kDropTypeAvatar, record); }
Drop* Drop::create(item::ItemInfo* record) { return ofRecord(kDropTypeItem, record); }
Drop* Drop::create(warrior::WarriorCurInfo* record) { return ofRecord(kDropTypeWarrior, record); }
Drop* Drop::create(warrior::SoulInfo* record) { return ofRecord(kDropTypeSoul, record); }
Drop* Drop::create(stars::StarCurInfo* record) { return ofRecord(kDropTypeStar, record); }
Drop* Drop::create(alchemy::AlchemyCurInfo* record) { return ofRecord(kDropTypeAlchemy, record); }
Drop* Drop::create(gundam::GundamInfo* record) { return ofRecord(kDropTypeGundam, record); }
Drop* Drop::create(gundam::GundamFragInfo* record) { return ofRecord(kDropTypeGundamFrag, record); }

// An amount of 0 is nothing to show, so it gives null without a warning; VIP level 0 counts as
// such too.
Drop* Drop::ofAmount(DropType type, std::uint64_t amount) {
    return amount == 0 ? nullptr : engine::construct<Drop>(type, nullptr, amount);
}

// Turns the table's three numbers into a record or an amount. Equips, warriors, avatars and
// gundams ignore the count, and the currencies and VIP ignore the id: type 6 with count 200 gives
// 200 coins whatever the id is.
Drop* Drop::create(int type, int id, int count) {
    const auto key = static_cast<unsigned>(id);
    switch (type) {
    case kDropTypeItem:
    case kDropTypePkg: return create(item::ItemInfo::create(key, count));
    case kDropTypeEquip: return create(equip::EquipCurInfo::create(key));
    case kDropTypeSoul: return create(warrior::SoulInfo::create(key, count));
    case kDropTypeWarrior: return create(warrior::WarriorCurInfo::create(key));
    case kDropTypeCoin: return createCoin(count);
    case kDropTypePoint: return createPoint(count);
    case kDropTypeVip: return createVip(count);
    case kDropTypePower: return createPower(count);
    case kDropTypeAvatar: return create(avatar::AvatarInfo::create(key));
    case kDropTypeAlchemy: return create(alchemy::AlchemyCurInfo::create(key, count));
    case kDropTypeChiNum: return createChiNum(count);
    case kDropTypeGundam: return create(gundam::GundamInfo::create(key));
    case kDropTypeGundamFrag: return create(gundam::GundamFragInfo::create(key, count));
    default: return nullptr;
    }
}

// The cast yields null for a record of another class and for the null record of an amount, so
// callers can use these getters to probe a drop.
equip::EquipCurInfo* Drop::getEquip() const { return dynamic_cast<equip::EquipCurInfo*>(m_record.get()); }
avatar::AvatarInfo* Drop::getAvatarInfo() const { return dynamic_cast<avatar::AvatarInfo*>(m_record.get()); }
item::ItemInfo* Drop::getItem() const { return dynamic_cast<item::ItemInfo*>(m_record.get()); }
warrior::WarriorCurInfo* Drop::getWarrior() const { return dynamic_cast<warrior::WarriorCurInfo*>(m_record.get()); }
warrior::SoulInfo* Drop::getSoul() const { return dynamic_cast<warrior::SoulInfo*>(m_record.get()); }
stars::StarCurInfo* Drop::getStarInfo() const { return dynamic_cast<stars::StarCurInfo*>(m_record.get()); }
alchemy::AlchemyCurInfo* Drop::getAlchemy() const { return dynamic_cast<alchemy::AlchemyCurInfo*>(m_record.get()); }
gundam::GundamInfo* Drop::getGundam() const { return dynamic_cast<gundam::GundamInfo*>(m_record.get()); }
gundam::GundamFragInfo* Drop::getGundamFrag() const { return dynamic_cast<gundam::GundamFragInfo*>(m_record.get()); }

}  // namespace drop
