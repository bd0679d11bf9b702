#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "model/item/InventoryDelegate.h"

class DTabView;
class ItemInfoView;

// The bag: one tab of items a sheet, an item's details over them, and the rename dialog for the rename item.
class Inventory : public DLayer, public LayoutOwner, public InventoryDelegate, public BackKeyInterface {
public:
    static Inventory* create() { return engine::make<Inventory>(); }
    bool init();

    void showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) override;
    void closeInfoView(InventoryType type) override;
    void useItem(item::ItemInfo* item) override;

private:
    void bind(LayoutBinder& layout) override;
    void showChangeNameView();

    RefPtr<engine::Node> m_pContainer;
    RefPtr<DTabView> m_tabs;
    SubView<ItemInfoView> m_info;
};
