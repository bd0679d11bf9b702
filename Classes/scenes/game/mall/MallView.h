#pragma once

#include "components/DLayer.h"
#include "components/DMessageBox.h"
#include "components/ListView.h"
#include "model/mall/Product.h"
#include "scenes/game/mall/MallDelegate.h"

class CountdownLabel;
class MallModel;

// One product: its icon, name, description, owned count, price or sale price, and the time left of an offer.
class MallViewCell : public ListCell {
public:
    void setDelegate(MallDelegate* delegate) { m_delegate = delegate; }
    void setProductInfo(mall::ProductInfo* product);
    engine::MenuItem* getBuyMenuItem() const { return m_pBuyMenuItem; }

private:
    void bind(LayoutBinder& layout) override;
    void updateProductInfo();
    void viewCallBack();

    WeakRef<MallDelegate> m_delegate;
    RefPtr<mall::ProductInfo> m_product;
    RefPtr<engine::Node> m_pContainer, m_pNoSale, m_pOnSale, m_pIfTime;
    RefPtr<engine::Label> m_pName, m_pDesc, m_pAmount, m_pPriceSingle, m_pPrice, m_pPriceNow, m_pNum, m_pTime;
    RefPtr<engine::MenuItem> m_pBuyMenuItem;
    RefPtr<CountdownLabel> m_countdown;
};

// One tab of the shop: the products of one type that the player may see, in the server's order.
class MallView : public DLayer {
public:
    // Null while no product of that type is on show.
    static MallView* create(mall::ProductType type, engine::Size size);
    // Starts decoding the icons of the rows that the tab shows first; false when it has none.
    static bool preloadIcons(mall::ProductType type);
    mall::ProductType getProductType() const { return m_type; }
    void setDelegate(MallDelegate* delegate) { m_delegate = delegate; }
    void setDressSort(unsigned sort);
    void updateMallView();

    void onEnter() override;

private:
    bool init(mall::ProductType type, engine::Size size);
    void fillCell(MallViewCell* cell, unsigned index);
    void buyMenuCallback(engine::Object* sender);
    void confirmBuy(MessageType type, DMessageBox* box);
    void buy(mall::ProductInfo* product);
    void buyCallback(JsonView args, JsonView reply);

    mall::ProductType m_type = mall::kProductTypeALL;
    WeakRef<MallDelegate> m_delegate;
    MallModel* m_model = nullptr;
    ArrayOf<mall::ProductInfo> m_products;
    RefPtr<ListView<MallViewCell>> m_table;
    unsigned m_dressSort = 0;
};
