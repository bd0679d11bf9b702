#pragma once

#include "model/item/InventoryDelegate.h"

// The shop screen, as its tabs, cells and detail popups reach it.
class MallDelegate : public InventoryDelegate {
public:
    virtual void showDressInfoView(unsigned) {}
    virtual void closeDressInfoView() {}
    virtual void showNoDress(bool) {}
};
