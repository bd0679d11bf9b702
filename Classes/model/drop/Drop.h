#pragma once

#include <cstdint>

#include "model/Model.h"

namespace alchemy {
class AlchemyCurInfo;
}
namespace avatar {
class AvatarInfo;
}
namespace equip {
class EquipCurInfo;
}
namespace gundam {
class GundamFragInfo;
class GundamInfo;
}  // namespace gundam
namespace item {
class ItemInfo;
}
namespace stars {
class StarCurInfo;
}
namespace warrior {
class SoulInfo;
class WarriorCurInfo;
}  // namespace warrior

namespace drop {

enum DropType : int {
    kDropTypeNone = 0,
    kDropTypeItem = 1,
    kDropTypePkg = 2,  // a drop of it has the type of an item
    kDropTypeEquip = 3,
    kDropTypeSoul = 4,
    kDropTypeWarrior = 5,
    kDropTypeCoin = 6,
    kDropTypePoint = 7,
    kDropTypeVip = 9,
    kDropTypePower = 12,
    kDropTypeAvatar = 15,
    kDropTypeAlchemy = 20,
    kDropTypeChiNum = 21,
    kDropTypeGundam = 26,
    kDropTypeGundamFrag = 27,
    kDropTypeStar = 31,
};

// One award: a record or an amount, as its type says. The getters of the other types give null or 0.
// There is no drop of an amount of 0, nor of a record that is null or lacks its configuration.
class Drop : public ValueObjcet {
public:
    static Drop* create(equip::EquipCurInfo* record);
    static Drop* create(avatar::AvatarInfo* record);
    static Drop* create(item::ItemInfo* record);
    static Drop* create(warrior::WarriorCurInfo* record);
    static Drop* create(warrior::SoulInfo* record);
    static Drop* create(stars::StarCurInfo* record);
    static Drop* create(alchemy::AlchemyCurInfo* record);
    static Drop* create(gundam::GundamInfo* record);
    static Drop* create(gundam::GundamFragInfo* record);
    static Drop* createCoin(std::uint64_t amount) { return ofAmount(kDropTypeCoin, amount); }
    static Drop* createPoint(unsigned amount) { return ofAmount(kDropTypePoint, amount); }
    static Drop* createVip(unsigned level) { return ofAmount(kDropTypeVip, level); }
    static Drop* createPower(unsigned amount) { return ofAmount(kDropTypePower, amount); }
    static Drop* createChiNum(unsigned amount) { return ofAmount(kDropTypeChiNum, amount); }
    // An award as tables name it; they cannot name a star.
    static Drop* create(int type, int id, int count);

    Drop(DropType type, engine::Object* record, std::uint64_t amount)
        : m_type(type), m_record(record), m_amount(amount) {}

    DropType getType() const { return m_type; }
    equip::EquipCurInfo* getEquip() const;
    avatar::AvatarInfo* getAvatarInfo() const;
    item::ItemInfo* getItem() const;
    warrior::WarriorCurInfo* getWarrior() const;
    warrior::SoulInfo* getSoul() const;
    alchemy::AlchemyCurInfo* getAlchemy() const;
    gundam::GundamInfo* getGundam() const;
    gundam::GundamFragInfo* getGundamFrag() const;
    stars::StarCurInfo* getStarInfo() const;
    std::uint64_t getCoin() const { return amountOf(kDropTypeCoin); }
    unsigned getPoint() const { return static_cast<unsigned>(amountOf(kDropTypePoint)); }
    unsigned getVip() const { return static_cast<unsigned>(amountOf(kDropTypeVip)); }
    unsigned getPower() const { return static_cast<unsigned>(amountOf(kDropTypePower)); }
    unsigned getChiNum() const { return static_cast<unsigned>(amountOf(kDropTypeChiNum)); }

private:
    static Drop* ofAmount(DropType type, std::uint64_t amount);
    std::uint64_t amountOf(DropType type) const { return m_type == type ? m_amount : 0; }

    DropType m_type;
    RefPtr<engine::Object> m_record;
    std::uint64_t m_amount;
};

}  // namespace drop
