#pragma once

#include "model/InfoViewHost.h"
#include "model/item/ItemInfo.h"

enum InventoryType : int { kItemNone, kItemInfo };

// The host of the item view.
class InventoryDelegate : public InfoViewHost<InventoryType, item::ItemInfo> {
public:
    virtual void useItem(item::ItemInfo*) {}
};
