/*
 * Collects icon, grade, colour, name and description from the configuration of each kind of award
 * into one uniform object. Most overloads look the colour up in the model that owns the kind, by
 * the grade of the base record. Currencies and VIP levels have no look of their own, so they are
 * first resolved to an item and then go through the item overload.
 */
#include "model/drop/GlobalShowData.h"

#include "model/config/ConfigModel.h"
#include "model/drop/AwardModels.h"

namespace global {

using engine::construct;

GlobalShowData* GlobalShowData::create(equip::EquipBaseInfo* base) {
    if (!base) return nullptr;
    engine::Color3B color = models()->getEquipModel()->getEquipColorByGrade(base->getEquipGrade());
    return construct<GlobalShowData>(base->getEquipId(), base->getEquipGrade(), color, base->getEquipName(),
                                     base->getEquipDesc());
}

GlobalShowData* GlobalShowData::create(avatar::AvatarBaseInfo* base) {
    if (!base) return nullptr;
    // Avatars are shown without a grade, so they get grade 0 and black.
    return construct<GlobalShowData>(base->getId(), 0, engine::kBlack, base->getName(), base->getDesc());
}

GlobalShowData* GlobalShowData::create(item::ItemBase* base) {
    if (!base) return nullptr;
    engine::Color3B color = models()->getItemModel()->getItemColorByGrade(base->getItemGrade());
    return construct<GlobalShowData>(base->getItemId(), base->getItemGrade(), color, base->getItemName(),
                                     base->getItemDesc());
}

GlobalShowData* GlobalShowData::create(warrior::WarriorBaseInfo* base) {
    if (!base) return nullptr;
    engine::Color3B color = models()->getWarriorModel()->getWarriorColorByColorGrade(base->getColorGrade());
    return construct<GlobalShowData>(base->getWarriorId(), base->getColorGrade(), color, base->getWarriorName(),
                                     base->getWarriorDesc());
}

GlobalShowData* GlobalShowData::create(alchemy::AlchemyBaseInfo* base) {
    if (!base) return nullptr;
    engine::Color3B color = models()->getAlchemyModel()->getAlchemyColorByGrade(base->getAlchemyGrade());
    return construct<GlobalShowData>(base->getAlchemyId(), base->getAlchemyGrade(), color, base->getAlchemyName(),
                                     base->getAlchemyDesc());
}

GlobalShowData* GlobalShowData::create(gundam::GundamBaseInfo* base) {
    if (!base) return nullptr;
    // The colour comes from the gundam's own grade record, which may be null; black stands in
    // then.
    engine::Color3B color = base->getGradeInfo() ? base->getGradeInfo()->getColor() : engine::kBlack;
    return construct<GlobalShowData>(base->getConfigId(), base->getGrade(), color, base->getGName(), base->getDesc());
}

// The key names a configuration value that holds an item id. An amount of 0 skips the lookup, and
// an unknown item gives null through create, hence the test before the count is set.
GlobalShowData* GlobalShowData::ofCurrency(const char* itemKey, std::uint64_t amount) {
    GlobalShowData* data =
        amount == 0 ? nullptr : create(models()->getItemModel()->getItemBaseByID(configUInt(itemKey)));
    if (data) data->setCount(amount);
    return data;
}

GlobalShowData* GlobalShowData::createVip(unsigned level) {
    // Two lookups lead to the look: the level finds its VipInfo, and that names the item to show.
    // Level 0 or a level without a record gives null.
    user::VipInfo* vip = level == 0 ? nullptr : models()->getUserModel()->getVipInfoByVipLevel(level);
    return vip ? create(models()->getItemModel()->getItemBaseByID(vip->getVipItemId())) : nullptr;
}

}  // namespace global
