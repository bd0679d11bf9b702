#pragma once

#include <map>
#include <set>

#include "model/gear/GradeColor.h"
#include "model/item/ItemInfo.h"

// The item tables and the player's bag, whose stacks always have a configuration. Posts "update itemList".
class ItemModel : public Model {
public:
    bool init() override;
    void reset() override;

    item::ItemBase* getItemBaseByID(unsigned id) const { return m_bases.at(id); }
    unsigned getResIDByID(unsigned id) const;
    // Falls back on the alert of id 0.
    item::ItemUnenoughInfo* getUnenoughInfo(unsigned id) const { return m_alerts.at(m_alerts.contains(id) ? id : 0); }
    engine::Color3B getItemColorByGrade(int grade) const { return gradeColor(m_colors, grade); }
    // The package's content, as drop::Drop.
    engine::Array* getVipPkgInfo(unsigned packageId) const;
    // The tabs of the bag.
    const std::set<unsigned>& getSheets() const { return m_sheets; }

    // By priority, grade and id, descending.
    engine::Array* getItemInfoVec() const { return m_bag; }
    item::ItemInfo* getItemInfoByID(unsigned id) const;
    unsigned getItemNum(unsigned id) const;
    bool isMyItem(const item::ItemInfo* stack) const { return m_bag.contains(stack); }
    void getItemsBySheet(unsigned sheet, engine::Array* out) const;

    // Only reads, into a new record when given none. Null for an unknown item.
    item::ItemInfo* parseItem(JsonView json, item::ItemInfo* into = nullptr) const;
    void parseOneItem(JsonView json);
    void parseItems(JsonView array);
    void addItemNumByID(unsigned id, unsigned num);
    // Also takes the item's key; an item that is its own key loses that many, whatever `num` is.
    void reduceItemNumByID(unsigned id, unsigned num) { reduce(id, num, 0); }
    void changeItemNumByID(unsigned id, int delta);

    // Sends the request, or posts the global "EquipNumLimit" or "not enough items".
    void useItem(item::ItemInfo* stack);
    void useItem(unsigned id) { useItem(getItemInfoByID(id)); }

private:
    void loadItemBaseData();
    void addItemInorder(item::ItemInfo* stack);
    void reduce(unsigned id, std::uint64_t num, unsigned depth);
    void stackChanged(RefPtr<item::ItemInfo> stack);

    DictionaryOf<item::ItemBase> m_bases;
    DictionaryOf<item::ItemUnenoughInfo> m_alerts;
    DictionaryOf<item::ItemColorConfig> m_colors;
    std::map<unsigned, item::VipPkg> m_packages;
    std::set<unsigned> m_sheets;
    ArrayOf<item::ItemInfo> m_bag;
};
