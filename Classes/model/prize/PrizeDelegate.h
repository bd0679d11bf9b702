#pragma once

#include "model/equip/EquipDelegate.h"
#include "model/item/InventoryDelegate.h"
#include "model/warrior/WarriorDelegate.h"

// A prize screen shows the details of heroes, equipment and items alike.
class PrizeDelegate : public WarriorDelegate, public EquipDelegate, public InventoryDelegate {
public:
    using EquipDelegate::closeInfoView, InventoryDelegate::closeInfoView, WarriorDelegate::closeInfoView;
    using EquipDelegate::showInfoView, InventoryDelegate::showInfoView, WarriorDelegate::showInfoView;
};
