/*
 * Gives screens one shape for showing an award, whatever kind of thing it is. The factories copy
 * the look out of a configuration record, and the count is filled in separately because the
 * configuration does not know it. The look has no setters, so after creation only the count can
 * change.
 */
#pragma once

#include <cstdint>

#include "model/Model.h"

namespace alchemy {
class AlchemyBaseInfo;
}
namespace avatar {
class AvatarBaseInfo;
}
namespace equip {
class EquipBaseInfo;
}
namespace gundam {
class GundamBaseInfo;
}
namespace item {
class ItemBase;
}
namespace warrior {
class WarriorBaseInfo;
}

namespace global {

// How an award looks, taken from its configuration. There is none of null, of 0, or of a currency without its item.
class GlobalShowData : public ValueObjcet {
public:
    // The overloads for base records leave the count at 0; whoever knows the number calls setCount
    // afterwards, as DropModel::GetGlobalData does.
    static GlobalShowData* create(equip::EquipBaseInfo* base);
    static GlobalShowData* create(avatar::AvatarBaseInfo* base);
    static GlobalShowData* create(item::ItemBase* base);
    static GlobalShowData* create(warrior::WarriorBaseInfo* base);
    static GlobalShowData* create(alchemy::AlchemyBaseInfo* base);
    static GlobalShowData* create(gundam::GundamBaseInfo* base);
    // Coins alone take a 64-bit amount. The string is the configuration key of the item that lends
    // the currency its look.
    static GlobalShowData* createCoin(std::uint64_t amount) { return ofCurrency("ITEM_COIN", amount); }
    static GlobalShowData* createPoint(unsigned amount) { return ofCurrency("ITEM_POINT", amount); }
    static GlobalShowData* createPower(unsigned amount) { return ofCurrency("ITEM_POWER", amount); }
    static GlobalShowData* createChiNum(unsigned amount) { return ofCurrency("ITEM_CHINUM", amount); }
    // Its count stays 0.
    static GlobalShowData* createVip(unsigned level);

    GlobalShowData(int iconId, int grade, engine::Color3B color, std::string name, std::string desc)
        : m_iconId(iconId), m_grade(grade), m_color(color), m_name(std::move(name)), m_desc(std::move(desc)) {}

    std::uint64_t getCount() const { return m_count; }
    void setCount(std::uint64_t count) { m_count = count; }
    int getIconID() const { return m_iconId; }
    // 0 for an avatar, which is shown without a grade.
    int getColorGrade() const { return m_grade; }
    engine::Color3B getGradeColor() const { return m_color; }
    const std::string& getName() const { return m_name; }
    const std::string& getDesc() const { return m_desc; }

private:
    static GlobalShowData* ofCurrency(const char* itemKey, std::uint64_t amount);

    std::uint64_t m_count = 0;
    int m_iconId, m_grade;
    engine::Color3B m_color;
    std::string m_name, m_desc;
};

}  // namespace global
