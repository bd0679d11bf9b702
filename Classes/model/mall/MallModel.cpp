/*
 * Joins the server's offers to the rows of the product table and answers the shop's queries from
 * the result. init loads the table first, because an offer whose id has no row is logged and
 * dropped. reset forgets the offers but keeps the table. The list queries build on one another: by
 * type, then those on show, then by dress sort.
 */
#include "model/mall/MallModel.h"

#include "model/DataManager.h"
#include "model/avatar/AvatarModel.h"
#include "model/mall/MallEvents.h"
#include "model/warrior/WarriorModel.h"

using namespace mall;

namespace {

bool fitsOwnedHero(ProductInfo* product) {
    // The product's item id leads to the dress, and the dress to its hero; if either lookup finds
    // nothing, the product does not fit.
    auto* dress = models()->getAvatarModel()->getAvatarBaseInfoById(product->getBaseInfo()->getItemId());
    return dress && models()->getWarriorModel()->getWarriorCurInfoByWID(dress->getWarriorId());
}

}  // namespace

bool MallModel::init() {
    loadMallData();
    return Model::init();
}

void MallModel::loadMallData() { parseProductsData(readTable("data/products")); }

void MallModel::parseProductsData(const Table& rows) { m_table = recordsById<ProductBase>(rows); }

void MallModel::reset() {
    m_offers.clear();
    Model::reset();
}

void MallModel::parseProducts(JsonView products) {
    // Offers are merged, not replaced as a whole: one that is missing from the new list stays
    // until reset.
    for (JsonView product : products.elements()) parseOneProduct(product);
    setSynced();
    postNotification(kUpdateMalllist);
}

void MallModel::parseOneProduct(JsonView product) {
    unsigned id = product["id"].asUInt();
    ProductBase* base = m_table.at(id);
    if (!base) return logWarning("product {} is offered but not in the product table", id);
    m_offers.set(id, engine::construct<ProductInfo>(base, product));
}

ProductInfo* MallModel::getProductBaseByItemId(int itemId) const {
    return m_offers.find([=](ProductInfo* product) { return product->getBaseInfo()->getItemId() == itemId; });
}

unsigned MallModel::getProductPriceById(unsigned productId) const {
    if (ProductInfo* product = getProductById(productId)) return product->getPrice();
    logWarning("product {} is not on offer", productId);
    return kNotForSale;
}

bool MallModel::isItemInMall(unsigned itemId) const {
    return m_offers.find([=](ProductInfo* product) {
        // std::cmp_equal compares by value across signedness, so an item id of -1 does not match
        // 4294967295.
        return std::cmp_equal(product->getBaseInfo()->getItemId(), itemId) && product->isLevelReached();
    });
}

ArrayOf<ProductInfo> MallModel::getProductsByType(ProductType type) const {
    return m_offers.values().filter([=](ProductInfo* product) { return product->getBaseInfo()->getType() == type; });
}

ArrayOf<ProductInfo> MallModel::getProductsInMallByType(ProductType type) const {
    return getProductsByType(type).filter([](ProductInfo* product) { return product->isOnShow(); });
}

ArrayOf<ProductInfo> MallModel::getDressInMallBySort(unsigned sort) const {
    return getProductsInMallByType(kProductTypeAvatar).filter([=](ProductInfo* product) {
        // Any other sort matches nothing and gives an empty list.
        return sort == kAllDresses || (sort == kDressesOfOwnedHeroes && fitsOwnedHero(product));
    });
}
