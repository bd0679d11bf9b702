#pragma once

#include "model/RowRecord.h"

namespace item {

enum ItemType : int {
    kItemTypeNormal,
    kItemTypeBox,
    kItemTypeVipPk,
    kItemTypeUsage,
    kItemTypePrivilege = 5,
    kItemTypeCompound = 9,
    kItemTypeMaterial = 12,  // can be composed from other items
};
enum ItemGrade : int { kItemGradeWhite, kItemGradeGreen, kItemGradeBlue, kItemGradePurple, kItemGradeRed };

// One place where an item can be obtained: a campaign map, or else a screen with its page.
class ItemDropInfo : public RowRecord<ItemDropInfo> {
public:
    using RowRecord::RowRecord;
    const std::string& getDropDes() const { return textAt(0); }
    int getDropMap() const { return intAt(1); }
    int getDropNav() const { return intAt(2); }
    int getDropChildNav() const { return intAt(3); }
};

// One kind of item.
class ItemBase : public RowRecord<ItemBase> {
public:
    explicit ItemBase(const TableRow& row = {});

    unsigned getItemId() const { return unsignedAt(0); }
    ItemType getItemType() const { return ItemType(intAt(1)); }
    const std::string& getItemName() const { return textAt(2); }
    const std::string& getItemDesc() const { return m_description; }
    bool getCanBeUsed() const { return textAt(4) == "1"; }
    // The key item that one use consumes, and how many of it; 0 for none.
    unsigned getUseItemId() const { return unsignedAt(5); }
    unsigned getUseItemNum() const { return unsignedAt(6); }
    unsigned getOrderPriority() const { return unsignedAt(7); }
    unsigned getResID() const { return unsignedAt(8); }
    unsigned getSheet() const { return unsignedAt(9); }
    ItemGrade getItemGrade() const { return ItemGrade(intAt(10)); }
    bool isNeedShowGradeColor() const { return getItemGrade() != kItemGradeWhite; }
    // Always three ItemDropInfo, empty ones included.
    engine::Array* getDropFrom() const { return m_sources; }

private:
    std::string m_description;
    ArrayOf<ItemDropInfo> m_sources;
};

// What to tell a player who lacks an item.
class ItemUnenoughInfo : public RowRecord<ItemUnenoughInfo> {
public:
    using RowRecord::RowRecord;
    unsigned getItemID() const { return unsignedAt(0); }
    // 1 is a tip, anything else a message box.
    int getAlertType() const { return intAt(1); }
    const std::string& getContent() const { return textAt(2); }
};

class ItemColorConfig : public RowRecord<ItemColorConfig> {
public:
    using RowRecord::RowRecord;
    engine::Color3B getColor() const { return colorAt(1); }
};

struct VipPkg {
    struct VipPkgItem {
        int type, id, num;  // the type is a drop type
    };

    std::vector<VipPkgItem> items;
};

// A stack in the bag, or one made for display. Posts "update itemInfo".
class ItemInfo : public ValueObjcet {
public:
    static ItemInfo* create() { return engine::construct<ItemInfo>(); }
    // An unknown id gives a stack without configuration.
    static ItemInfo* create(unsigned id, unsigned num);
    static ItemInfo* create(ItemBase* base) { return create(base ? base->getItemId() : 0, 0); }

    void parse(JsonView json);

    unsigned getItemId() const { return m_id; }
    unsigned getNum() const { return m_num; }
    void setNum(unsigned num) { m_num = num; }
    ItemBase* getBaseInfo() const { return m_base; }
    bool isItemForRename() const;

private:
    void setItemId(unsigned id);

    unsigned m_id = 0, m_num = 0;
    RefPtr<ItemBase> m_base;
};

}  // namespace item
