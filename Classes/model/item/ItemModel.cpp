/*
 * Loads the item tables and keeps the player's bag as a sorted array of stacks. Server data passes
 * through parseOneItem, local gains and losses through addItemNumByID and reduce. A change to a
 * held stack is announced on the stack itself, a stack that comes or goes on the model. Code here
 * reads a stack's configuration unchecked, so an unknown item must be turned away before it enters
 * the bag.
 */
#include "model/item/ItemModel.h"

#include "model/DataManager.h"
#include "model/Lists.h"
#include "model/Prompts.h"
#include "model/drop/DropModel.h"
#include "model/equip/EquipModel.h"
#include "model/item/ItemEvents.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"

using namespace item;

// A longer chain of key items is taken for a circle.
static constexpr unsigned kMaxKeyChain = 8;

bool ItemModel::init() {
    loadItemBaseData();
    return Model::init();
}

void ItemModel::reset() {
    m_bag.clear();
    Model::reset();
}

void ItemModel::loadItemBaseData() {
    m_colors = readRecordsById<ItemColorConfig>("data/item_color");
    m_bases = readRecordsById<ItemBase>("data/items");
    for (ItemBase* base : m_bases) m_sheets.insert(base->getSheet());
    // Rows with the same package id add up to one package.
    for (const TableRow& row : readTable("data/vip_box"))
        m_packages[row.asUInt(0)].items.push_back({row.asInt(1), row.asInt(2), row.asInt(3)});
    m_alerts = readRecordsById<ItemUnenoughInfo>("data/item_unenough");
}

unsigned ItemModel::getResIDByID(unsigned id) const {
    ItemBase* base = getItemBaseByID(id);
    return base ? base->getResID() : 0;
}

// The entry as the server would send its award.
static Json::Value awardOf(const VipPkg::VipPkgItem& entry) {
    Json::Value award;
    award["type"] = entry.type;
    const auto describe = [&](const char* member, const char* idName) {
        award[member][idName] = entry.id;
        award[member]["num"] = entry.num;
    };
    switch (entry.type) {
    case drop::kDropTypeItem:
    case drop::kDropTypePkg: describe("item", "itemId"); break;
    case drop::kDropTypeEquip: describe("equip", "eid"); break;
    case drop::kDropTypeSoul: describe("soul", "wid"); break;
    case drop::kDropTypeWarrior: describe("warrior", "wid"); break;
    case drop::kDropTypeCoin: award["coin"] = entry.num; break;
    case drop::kDropTypePoint: award["point"] = entry.num; break;
    // Other types yield an award that holds nothing but its type.
    default: break;
    }
    return award;
}

engine::Array* ItemModel::getVipPkgInfo(unsigned packageId) const {
    engine::Array* awards = engine::Array::create();
    // An unknown package gives an empty array, not null, and std::map::at would throw without this
    // check.
    if (!m_packages.contains(packageId)) return awards;
    for (const VipPkg::VipPkgItem& entry : m_packages.at(packageId).items)
        awards->addObject(models()->getDropModel()->parseDrop(awardOf(entry)));
    return awards;
}

ItemInfo* ItemModel::getItemInfoByID(unsigned id) const {
    return m_bag.find([&](ItemInfo* stack) { return stack->getItemId() == id; });
}

unsigned ItemModel::getItemNum(unsigned id) const {
    ItemInfo* stack = getItemInfoByID(id);
    return stack ? stack->getNum() : 0;
}

void ItemModel::getItemsBySheet(unsigned sheet, engine::Array* out) const {
    fillArray(out, m_bag.filter([&](ItemInfo* stack) { return stack->getBaseInfo()->getSheet() == sheet; }));
}

ItemInfo* ItemModel::parseItem(JsonView json, ItemInfo* into) const {
    if (!into) into = ItemInfo::create();
    // A given record is changed even when the item turns out to be unknown and null is returned.
    into->parse(json);
    if (into->getBaseInfo()) return into;
    logWarning("item {} is unknown", into->getItemId());
    return nullptr;
}

void ItemModel::parseOneItem(JsonView json) {
    ItemInfo* owned = getItemInfoByID(json["itemId"].asUInt());
    ItemInfo* stack = parseItem(json, owned);
    // Skipping unknown items keeps stacks without configuration out of the bag.
    if (!stack) return;
    stack->setFlag(true);
    // A held stack keeps its place and posts its own event; the list event follows only if it ran
    // out.
    if (owned) return stackChanged(stack);
    addItemInorder(stack);
    postNotification(kUpdateItemList);
}

void ItemModel::parseItems(JsonView array) {
    for (JsonView json : array.elements()) parseOneItem(json);
    setSynced();
    postNotification(kUpdateItemList);
}

void ItemModel::addItemInorder(ItemInfo* stack) {
    const auto rank = [](ItemInfo* each) {
        return std::tuple(each->getBaseInfo()->getOrderPriority(), each->getBaseInfo()->getItemGrade(),
                          each->getItemId());
    };
    // The bag is in descending order, so the stack goes before the first one that doesn't outrank
    // it. With priorities 9, 5 and 2, a new 6 lands between 9 and 5.
    insertBefore(m_bag, stack, [&](ItemInfo* other) { return rank(other) <= rank(stack); });
}

// The parameter holds a reference, so the stack outlives its removal from the bag. Its own event
// comes first, which lets observers see the count of 0.
void ItemModel::stackChanged(RefPtr<ItemInfo> stack) {
    stack->postNotification(kUpdateItemInfo);
    if (stack->getNum() > 0) return;
    m_bag.remove(stack);
    postNotification(kUpdateItemList);
}

void ItemModel::addItemNumByID(unsigned id, unsigned num) {
    if (ItemInfo* stack = getItemInfoByID(id)) {
        stack->setNum(stack->getNum() + num);
        return stack->postNotification(kUpdateItemInfo);
    }
    if (!getItemBaseByID(id)) return logWarning("item {} is unknown", id);
    addItemInorder(ItemInfo::create(id, num));
    postNotification(kUpdateItemList);
}

void ItemModel::reduce(unsigned id, std::uint64_t num, unsigned depth) {
    // The reference keeps the stack alive while the nested call may take stacks out of the bag.
    RefPtr<ItemInfo> stack = getItemInfoByID(id);
    if (!stack) return;
    // Two items that are each other's key would recurse without end as long as both last; depth 9
    // stops that.
    if (depth > kMaxKeyChain) return logError("the key items of item {} form a circle", id);
    const ItemBase* base = stack->getBaseInfo();
    // For an item that is its own key, the configured number replaces the requested one.
    if (base->getUseItemId() == id) {
        num = base->getUseItemNum();
    } else if (base->getUseItemId() != 0) {
        // The key goes first, in proportion: 3 items that need 2 keys each take 6 keys. The
        // product is formed in 64 bits, as it can exceed 32.
        reduce(base->getUseItemId(), num * base->getUseItemNum(), depth + 1);
    }
    // Taking more than is held leaves 0 instead of wrapping around.
    stack->setNum(stack->getNum() - std::min<std::uint64_t>(num, stack->getNum()));
    stackChanged(stack);
}

void ItemModel::changeItemNumByID(unsigned id, int delta) {
    if (delta > 0) return addItemNumByID(id, delta);
    // Negating after the cast also works for the smallest int, whose positive value an int can't
    // hold: -5 becomes 5, and -2147483648 becomes 2147483648.
    reduceItemNumByID(id, 0u - static_cast<unsigned>(delta));
}

void ItemModel::useItem(ItemInfo* stack) {
    const ItemBase* base = stack ? stack->getBaseInfo() : nullptr;
    if (!base) return;
    if (base->getItemType() == kItemTypeBox && models()->getEquipModel()->checkNumberLimit())
        return globalEvents()->postNotification(kEquipNumLimit);
    const unsigned key = base->getUseItemId();
    // The key must be in the bag even if the configured number is 0. The event carries the id of
    // the key, not of the item.
    if (key != 0 && (!getItemInfoByID(key) || getItemNum(key) < base->getUseItemNum()))
        return globalEvents()->postNotification(kNotEnoughItems, engine::Integer::create(key));
    // The bag is not touched here; using the item just sends the request.
    httpClient()->useItem(stack->getItemId());
}
