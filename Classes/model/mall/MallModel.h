#pragma once

#include <limits>

#include "model/mall/Product.h"

// The shop's products, in the order in which the server offers them. Posts "update malllist".
class MallModel : public Model {
public:
    // What a product that is not on offer costs: more than anyone has.
    static constexpr unsigned kNotForSale = std::numeric_limits<int>::max();
    enum DressSort : unsigned { kAllDresses, kDressesOfOwnedHeroes };

    bool init() override;
    void reset() override;

    // A product that is already listed is replaced in its place.
    void parseProducts(JsonView products);
    void parseOneProduct(JsonView product);

    // Null when there is none.
    mall::ProductBase* getProductBaseByID(int productId) const { return m_table.at(productId); }
    mall::ProductInfo* getProductById(unsigned productId) const { return m_offers.at(productId); }
    mall::ProductInfo* getProductBaseByItemId(int itemId) const;
    unsigned getProductPriceById(unsigned productId) const;
    bool isItemInMall(unsigned itemId) const;

    ArrayOf<mall::ProductInfo> getProductsByType(mall::ProductType type) const;
    // Only those that the player may see.
    ArrayOf<mall::ProductInfo> getProductsInMallByType(mall::ProductType type) const;
    ArrayOf<mall::ProductInfo> getDressInMallBySort(unsigned sort) const;

    // The item that another screen found missing, for the shop to open on; 0 for none.
    unsigned getUnenoughItemID() const { return m_missingItem; }
    void setUnenoughItemID(unsigned itemId) { m_missingItem = itemId; }

private:
    void loadMallData();
    // One row a product id; a later row replaces an earlier one.
    void parseProductsData(const Table& rows);

    DictionaryOf<mall::ProductBase> m_table;
    DictionaryOf<mall::ProductInfo> m_offers;
    unsigned m_missingItem = 0;
};
