/*
 * Tells whether a material can be composed, either from the items held or by composing missing
 * materials as well. The second check books the needs on a tally of stock, and any item left
 * negative means failure.
 */
#include "model/gundam/GundamMaterialInfo.h"

#include <climits>

#include "model/DataManager.h"
#include "model/gundam/GundamModel.h"
#include "model/item/ItemModel.h"

namespace gundam {

// Recipes that nest deeper are taken for a circle.
static constexpr unsigned kMaxNesting = 8;

void GundamMaterialInfo::setData(unsigned id, unsigned num, unsigned unlockLv) {
    m_id = id;
    m_num = num;
    m_unlockLevel = unlockLv;
}

item::ItemInfo* GundamMaterialInfo::getItemInfo() const {
    if (!m_item) m_item = item::ItemInfo::create(m_id, m_num);
    return m_item;
}

engine::Array* GundamMaterialInfo::getNeedItemArr() const {
    // Built on first use and then reused.
    if (m_ingredients.empty()) {
        for (GundamMaterialBaseInfo* line : m_lines)
            m_ingredients.add(item::ItemInfo::create(line->getNeedId(), line->getNeedNum()));
    }
    return m_ingredients;
}

bool GundamMaterialInfo::canCompose() const {
    return !m_lines.find([](GundamMaterialBaseInfo* line) {
        return models()->getItemModel()->getItemNum(line->getNeedId()) < line->getNeedNum();
    });
}

bool GundamMaterialInfo::canComposeAll(unsigned times) const {
    const DictionaryOf<engine::Integer> stock;
    generateNeedItemDict(stock, times);
    return !stock.find([](engine::Integer* left) { return left->getValue() < 0; });
}

void GundamMaterialInfo::book(DictionaryOf<engine::Integer> stock, unsigned times, unsigned depth) const {
    ItemModel* items = models()->getItemModel();
    for (GundamMaterialBaseInfo* line : m_lines) {
        const unsigned id = line->getNeedId();
        // An item booked before counts with what is left of it, so two lines can't spend the same
        // stock.
        const std::int64_t held = stock.contains(id) ? std::int64_t{stock.at(id)->getValue()} : items->getItemNum(id);
        // Computed in 64 bits; the lower bound of -INT_MAX keeps -left below within int.
        const int left = std::clamp<std::int64_t>(held - std::int64_t{times} * line->getNeedNum(), -INT_MAX, INT_MAX);
        stock.set(id, engine::Integer::create(left));
        if (left >= 0) continue;
        item::ItemBase* base = items->getItemBaseByID(id);
        // Can't be composed, so its negative entry stays as the sign of failure.
        if (!base || base->getItemType() != item::kItemTypeMaterial) return;
        GundamMaterialInfo* material = models()->getGundamModel()->getMaterialInfoById(id);
        if (!material) continue;
        if (depth == kMaxNesting) return logError("the recipe of material {} contains itself", id);
        // The shortage passes to the ingredients: needing 5 and holding 2 leaves -3, which becomes
        // 0 while the recipe is booked 3 times.
        stock.set(id, engine::Integer::create(0));
        material->book(stock, -left, depth + 1);
    }
}

}  // namespace gundam
