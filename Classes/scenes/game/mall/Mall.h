#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/DTabView.h"
#include "components/LayoutOwner.h"
#include "components/SubView.h"
#include "scenes/game/mall/MallDelegate.h"

class DButton;
class DressInfo;
class ItemInfoView;
class MallView;

// The shop: a tab each for items, gift packs and dresses, the dress filter, and the item and dress details.
class Mall : public DLayer, public LayoutOwner, public MallDelegate, public BackKeyInterface, public DTabViewDelegate {
public:
    static Mall* create() { return engine::make<Mall>(); }
    bool init();
    // Counts only the tabs that exist; one asked for before its products came is selected once they do.
    void selectTable(int index);

    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;

    void showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) override;
    void closeInfoView(InventoryType type) override;
    void showDressInfoView(unsigned dressId) override;
    void closeDressInfoView() override;
    void showNoDress(bool shown) override;

private:
    void bind(LayoutBinder& layout) override;
    // Makes the tabs of the types that have products to show, once some type lacks its tab.
    void buildTabs();
    void selectCallBack1();
    void selectCallBack2();
    void selectDressSort(unsigned sort);
    void rechargeCallBack();

    RefPtr<DButton> m_pRecharge, m_pSelectButton1, m_pSelectButton2;
    RefPtr<engine::Node> m_pContainer, m_pDressNode, m_pNoDress;
    RefPtr<DTabView> m_tabs;
    SubView<ItemInfoView> m_itemInfo;
    SubView<DressInfo> m_dressInfo;
    RefPtr<MallView> m_dressTab;
    unsigned m_tabCount = 0, m_dressSort = 0;
    int m_wantedTab = -1;
};
