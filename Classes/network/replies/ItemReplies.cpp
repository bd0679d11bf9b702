/*
 * Keeps the bag in step with the server, through item data keys that may come with a reply and
 * through the handler for using an item.
 */
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "network/Replies.h"
#include "network/requests/GearRequests.h"

namespace replies {
namespace {

ItemModel* bag() { return models()->getItemModel(); }

void item(JsonView, JsonView value) { bag()->parseOneItem(value); }
void items(JsonView, JsonView value) { bag()->parseItems(value); }
// The number is read as signed, so a change can also be negative.
void item_change(JsonView, JsonView value) { bag()->changeItemNumByID(value["itemId"].asUInt(), value["num"].asInt()); }

void items_change(JsonView args, JsonView value) {
    for (JsonView change : value.elements()) item_change(args, change);
}

void useItem(JsonView args, JsonView data) {
    const unsigned id = args["id"].asUInt();
    const auto* stack = bag()->getItemInfoByID(id);
    // Using a privilege item drops the known privileges and requests them anew.
    if (stack && stack->getBaseInfo()->getItemType() == ::item::kItemTypePrivilege) {
        models()->getUserModel()->resetPrivileges();
        httpClient()->userPrivileges();
    }
    showDrops(args);
    // Without useNum in the reply, one item is taken off.
    bag()->reduceItemNumByID(id, data["useNum"].asUInt(1));
}

const DataKeyRows kDataKeys{
    {"item", item},
    {"items", items},
    {"item_change", item_change},
    {"items_change", items_change},
};

const RequestRows kRequests{{requests::Item_useItem, useItem}};

}  // namespace
}  // namespace replies
