#pragma once

#include "model/gundam/GundamTables.h"
#include "model/item/ItemInfo.h"

namespace gundam {

// An item that can be composed from others.
class GundamMaterialInfo : public ValueObjcet {
public:
    static GundamMaterialInfo* create() { return engine::construct<GundamMaterialInfo>(); }
    void setData(unsigned id, unsigned num, unsigned unlockLv);
    void addNeedMaterial(GundamMaterialBaseInfo* line) { m_lines.add(line); }

    unsigned getId() const { return m_id; }
    unsigned getNum() const { return m_num; }
    unsigned getUnlockLv() const { return m_unlockLevel; }
    // The material and its ingredients as item::ItemInfo, made once.
    item::ItemInfo* getItemInfo() const;
    engine::Array* getNeedItemArr() const;

    // From the bag as it is, and when missing ingredients may be composed first.
    bool canCompose() const;
    bool canComposeAll(unsigned times) const;
    // Books the ingredients against `stock`: item id to engine::Integer, starting from the bag. Lack is negative.
    void generateNeedItemDict(engine::Dictionary* stock, unsigned times) const { book(stock, times, 0); }

private:
    void book(DictionaryOf<engine::Integer> stock, unsigned times, unsigned depth) const;

    unsigned m_id = 0, m_num = 1, m_unlockLevel = 0;
    ArrayOf<GundamMaterialBaseInfo> m_lines;
    mutable RefPtr<item::ItemInfo> m_item;
    ArrayOf<item::ItemInfo> m_ingredients;
};

}  // namespace gundam
