#pragma once

#include "model/equip/EquipDelegate.h"
#include "model/item/InventoryDelegate.h"

// What the title tabs ask of the screen that holds them: the details of an award.
class TitleDelegate : public EquipDelegate, public InventoryDelegate {
public:
    using EquipDelegate::closeInfoView;
    using EquipDelegate::showInfoView;
    using InventoryDelegate::closeInfoView;
    using InventoryDelegate::showInfoView;
};

// Shows the details of a salary or reward award: items and packages as items, equipment as a piece; other types and
// a missing delegate show nothing.
void viewTitleAward(TitleDelegate* delegate, unsigned type, unsigned id, unsigned count);
