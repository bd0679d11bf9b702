#pragma once

#include "model/RowRecord.h"

namespace mall {

enum ProductType : int {
    kProductTypeALL,
    kProductTypeItem,
    kProductTypeVipPk,
    kProductTypeEquip,
    kProductTypeSoul,
    kProductTypeWarrior,
    kProductTypeCount = 7,
    kProductTypeAvatar = 15,
};

enum ProductPayType : int { kProductPayTypePoint = 1, kProductPayTypeCoin };

// What a product is; the server says whether it is on offer, and at what price.
class ProductBase : public RowRecord<ProductBase> {
public:
    using RowRecord::RowRecord;
    int getPId() const { return intAt(0); }
    ProductType getType() const { return ProductType(intAt(1)); }
    // The item, equipment, hero or dress that it sells, and how many.
    int getItemId() const { return intAt(2); }
    const std::string& getProductName() const { return textAt(3); }
    int getNum() const { return intAt(4); }
    // "vip" needs that VIP level, "num_less" that fewer are owned; anything else is no requirement.
    const std::string& getReqDesc() const { return textAt(5); }
    int getReqNum() const { return intAt(6); }
    int getNeedLv() const { return intAt(7); }
    // 0 unless it is on sale.
    int getOldPrice() const { return intAt(8); }
    int getResId() const { return intAt(10); }
};

// A product on offer.
class ProductInfo : public ValueObjcet {
public:
    ProductInfo() = default;
    ProductInfo(ProductBase* base, JsonView offer);
    static ProductInfo* create() { return engine::construct<ProductInfo>(); }

    ProductBase* getBaseInfo() const { return m_base; }
    unsigned getPId() const { return m_base->getPId(); }
    int getPayType() const { return m_payType; }
    bool getIfTime() const { return m_limited; }
    unsigned getEndTime() const { return m_endTime; }
    // Empty when what it sells has none.
    const std::string& getDesc() const { return m_desc; }

    // After the player's discount.
    unsigned getPrice() const;
    // How many the player owns already.
    unsigned getNum() const;
    bool isCanBuy() const;
    bool isLevelReached() const;
    // Its level is reached, and it is no VIP bag that was bought.
    bool isOnShow() const;

private:
    RefPtr<ProductBase> m_base = ProductBase::create();
    int m_payType = kProductPayTypePoint;
    bool m_limited = false;
    unsigned m_endTime = 0, m_unitPrice = 0;
    std::string m_desc;
};

}  // namespace mall
