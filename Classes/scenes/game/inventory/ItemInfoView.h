#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/item/InventoryDelegate.h"

class DButton;
class ItemBox;

// An item's details: icon, name, description and how many the player holds; an owned usable stack can be used.
class ItemInfoView : public DLayer, public LayoutOwner {
public:
    static ItemInfoView* create() { return engine::make<ItemInfoView>(); }
    bool init();
    void setDelegate(InventoryDelegate* delegate) { m_delegate = delegate; }
    void setItemInfo(item::ItemInfo* item);

private:
    void bind(LayoutBinder& layout) override;
    void onClose();

    InventoryDelegate* m_delegate = nullptr;
    RefPtr<item::ItemInfo> m_item;
    RefPtr<ItemBox> m_pItemBox;
    RefPtr<engine::Label> m_pName, m_pDesc, m_pCount;
    RefPtr<DButton> m_pUseButton, m_pCloseButton;
};
