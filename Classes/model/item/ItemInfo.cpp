/*
 * Builds item kinds from table rows, and stacks from an id or server JSON.
 */
#include "model/item/ItemInfo.h"

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemModel.h"

namespace item {

// The table writes a line break as a backslash and an n.
ItemBase::ItemBase(const TableRow& row) : RowRecord(row), m_description(engine::replaceAll(row.text(3), "\\n", "\n")) {
    // Each source takes four columns: 11 to 14, 15 to 18 and 19 to 22.
    for (unsigned first : {11, 15, 19}) {
        const TableRow source({row.text(first), row.text(first + 1), row.text(first + 2), row.text(first + 3)});
        m_sources.add(engine::construct<ItemDropInfo>(source));
    }
}

ItemInfo* ItemInfo::create(unsigned id, unsigned num) {
    ItemInfo* stack = create();
    stack->setItemId(id);
    stack->m_num = num;
    return stack;
}

void ItemInfo::parse(JsonView json) {
    // Without an "itemId" the present id stays.
    setItemId(json["itemId"].asUInt(m_id));
    json.read("num", m_num);
}

void ItemInfo::setItemId(unsigned id) {
    m_id = id;
    // Id and configuration change together, so they can't disagree.
    m_base = models()->getItemModel()->getItemBaseByID(id);
}

bool ItemInfo::isItemForRename() const { return m_id == configUInt("ITEM_CHANGE_NAME"); }

}  // namespace item
