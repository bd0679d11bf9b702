#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/item/InventoryDelegate.h"

class DButton;
class ItemModel;

// A row of the bag: the stack's icon, name, description and count, and a use button for what can be used.
class SelectItemViewCell : public ListCell {
public:
    void setDelegate(InventoryDelegate* delegate) { m_delegate = delegate; }
    void setItemInfo(item::ItemInfo* item);

private:
    void bind(LayoutBinder& layout) override;
    void updateCellView();

    InventoryDelegate* m_delegate = nullptr;
    Watched<item::ItemInfo> m_item{this};
    RefPtr<engine::Node> m_pAvatorContainer, m_pUseFont, m_pUseTenFont, m_pUseCompoundFont;
    RefPtr<engine::Label> m_pName, m_pDesc, m_pAmount;
    RefPtr<engine::MenuItem> m_pApply;
    RefPtr<engine::Sprite> m_pGradeBg;
};

// The owned items of one sheet, in bag order.
class SelectItemView : public DLayer {
public:
    static SelectItemView* create(unsigned sheet, engine::Size size);
    void setDelegate(InventoryDelegate* delegate) { m_delegate = delegate; }
    void onEnter() override;

private:
    bool init(unsigned sheet, engine::Size size);
    void updateItemList();
    void fillCell(SelectItemViewCell* cell, unsigned index);

    unsigned m_sheet = 0;
    ItemModel* m_model = nullptr;
    InventoryDelegate* m_delegate = nullptr;
    ArrayOf<item::ItemInfo> m_items;
    RefPtr<ListView<SelectItemViewCell>> m_table;
    RefPtr<engine::Label> m_empty;
};
