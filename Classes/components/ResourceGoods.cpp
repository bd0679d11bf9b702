// The icons whose picture is named by a model's record.
#include "components/ResourceManager.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/item/ItemModel.h"
#include "model/mall/MallModel.h"

using engine::Sprite;

namespace {

constexpr int kTopGrade = 5;

}  // namespace

Sprite* ResourceManager::item(unsigned id, const Cut& cut) const {
    return picture(kItem, models()->getItemModel()->getResIDByID(id), cut);
}

Sprite* ResourceManager::equip(unsigned id, const Cut& cut) const {
    EquipModel* model = models()->getEquipModel();
    Sprite* sprite = picture(kEquip, model->getResIDByID(id), cut);
    if (auto* base = model->getEquipBaseInfoByID(id); base && base->getEquipGrade() == kTopGrade) addEquipAim(sprite);
    return sprite;
}
