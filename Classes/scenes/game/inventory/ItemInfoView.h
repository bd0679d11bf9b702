#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "model/item/InventoryDelegate.h"

class DButton;
class ItemBox;
class PkgInfoView;

// An item's details: icon, name, description and how many the player holds, where to get it with a way there, and
// the use of an owned usable stack. A gift package shows what it holds instead.
class ItemInfoView : public DLayer, public LayoutOwner {
public:
    static constexpr unsigned kSources = 3;

    static ItemInfoView* create() { return engine::make<ItemInfoView>(); }
    bool init();
    void setDelegate(InventoryDelegate* delegate) { m_delegate = delegate; }
    void setItemInfo(item::ItemInfo* item);
    // A kind of item that the player may not hold: shown with a count of 0, never usable.
    void setItemInfo(item::ItemBase* base);

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void closeCallBack();
    void useCallback();
    void callBackNav(unsigned index);
    void showPackage(item::ItemBase* base);

    InventoryDelegate* m_delegate = nullptr;
    Watched<item::ItemInfo> m_item{this};
    bool m_usable = false;
    RefPtr<ItemBox> m_pItemBox;
    RefPtr<engine::Node> m_pDetail;
    RefPtr<PkgInfoView> m_package;
    RefPtr<engine::Label> m_pName, m_pDesc, m_pCount;
    RefPtr<engine::Node> m_pAmountNode, m_pUse, m_pReturn;
    RefPtr<DButton> m_pUseMenuItem;
    RefPtr<engine::Label> m_pTTFDropFrom[kSources];
    RefPtr<engine::MenuItem> m_pBtnNav[kSources];
};

// Shows the item's details as the only child of `holder`, closed through `delegate`; nothing when they cannot be built.
void showItemInfo(SubView<ItemInfoView>& details, engine::Node* holder, InventoryDelegate* delegate,
                  item::ItemInfo* item);
