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

using Getter = Sprite* (ResourceManager::*)(unsigned) const;

// One getter for each family of products, so that the list and the full view share one switch and
// differ only in the sizes they pass.
struct ProductIcons {
    Getter item, equip, warrior, goods;
};

// The product's id only finds the record. The icon is then looked up by the record's item id, or
// by its resource id for a type without a case of its own.
Sprite* productIcon(const ResourceManager& manager, unsigned id, const ProductIcons& icons) {
    mall::ProductBase* product = models()->getMallModel()->getProductBaseByID(id);
    if (!product) return nullptr;
    switch (product->getType()) {
    case mall::kProductTypeItem:
    case mall::kProductTypeVipPk: return (manager.*icons.item)(product->getItemId());
    case mall::kProductTypeEquip: return (manager.*icons.equip)(product->getItemId());
    case mall::kProductTypeSoul:
    case mall::kProductTypeWarrior: return (manager.*icons.warrior)(product->getItemId());
    default: return (manager.*icons.goods)(product->getResId());
    }
}

}  // namespace

Sprite* ResourceManager::item(unsigned id, const Cut& cut) const {
    // Pictures are numbered by resource id, so the item's id is translated first.
    return picture(kItem, models()->getItemModel()->getResIDByID(id), cut);
}

Sprite* ResourceManager::equip(unsigned id, const Cut& cut) const {
    EquipModel* model = models()->getEquipModel();
    Sprite* sprite = picture(kEquip, model->getResIDByID(id), cut);
    // The grade has to be equal to the top one, and equipment without a record gets no mark.
    if (auto* base = model->getEquipBaseInfoByID(id); base && base->getEquipGrade() == kTopGrade) {
        // While preloading, the sprite is blank and nobody keeps it, so only the mark's file is
        // read ahead.
        if (m_preloading) {
            preloadUIAnimates({kEquipAim});
        } else {
            addEquipAim(sprite);
        }
    }
    return sprite;
}

// The second argument is ignored: the product's record alone decides which getter is used.
Sprite* ResourceManager::getProductIconForList(unsigned id, std::uint16_t) const {
    return productIcon(*this, id,
                       {&ResourceManager::getItemIcon80P, &ResourceManager::getEquipIcon80P,
                        &ResourceManager::getWarriorIcon50PForMall, &ResourceManager::getGoodsIcon80P});
}

Sprite* ResourceManager::getProductIconForShow(unsigned id) const {
    return productIcon(*this, id,
                       {&ResourceManager::getItemIcon, &ResourceManager::getEquipIcon, &ResourceManager::getWarriorIcon,
                        &ResourceManager::getGoodsIcon});
}
