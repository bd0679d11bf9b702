/*
 * Lists the products of one type and sells them. The page takes its products from the mall model
 * on each list or player update, and the table has fillCell hand one to each reused cell. The cell
 * stores its product on the buy button, where buyMenuCallback finds it, checks that it can be
 * bought and paid for, and asks first about a dress whose hero the player lacks. The server's
 * reply refreshes the page. Details open through the delegate, which also learns whether the dress
 * list is empty.
 */
#include "scenes/game/mall/MallView.h"

#include "components/BaseTips.h"
#include "components/CountdownLabel.h"
#include "components/DMessageBox.h"
#include "components/ResourceManager.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/avatar/AvatarModel.h"
#include "model/mall/MallEvents.h"
#include "model/mall/MallModel.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

namespace {

constexpr float kCellWidth = 640, kCellHeight = 185, kOfferCellHeight = 190;
constexpr unsigned kRowsAboveMissing = 3, kRowsInView = 4;

// A dress without configuration counts as not absent, so it is sold without the question.
bool isDressOfAbsentHero(const mall::ProductBase* row) {
    if (row->getType() != mall::kProductTypeAvatar) return false;
    const avatar::AvatarBaseInfo* dress = models()->getAvatarModel()->getAvatarBaseInfoById(row->getItemId());
    return dress && !models()->getWarriorModel()->getWarriorCurInfoByWID(dress->getWarriorId());
}

}  // namespace

void MallViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pAmount", m_pAmount);
    layout.member("m_pBuyMenuItem", m_pBuyMenuItem);
    layout.member("m_pNoSale", m_pNoSale);
    layout.member("m_pPriceSingle", m_pPriceSingle);
    layout.member("m_pOnSale", m_pOnSale);
    layout.member("m_pPrice", m_pPrice);
    layout.member("m_pPriceNow", m_pPriceNow);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pIfTime", m_pIfTime);
    layout.member("m_pTime", m_pTime);
    layout.menu("viewCallBack", &MallViewCell::viewCallBack);
}

void MallViewCell::setProductInfo(mall::ProductInfo* product) {
    m_product = product;
    updateProductInfo();
}

void MallViewCell::updateProductInfo() {
    if (!m_product) return;
    const mall::ProductBase* row = m_product->getBaseInfo();
    m_pName->setString(row->getProductName());
    // The cell is reused, so the former product's icon has to go first.
    m_pContainer->removeAllChildren();
    if (auto* icon = resources()->getProductIconForList(m_product->getPId(), row->getType()))
        m_pContainer->addChild(icon);
    // An old price of 0 means no sale and shows the single price. With an old price of 300 and a
    // price of 200, the sale part shows both.
    m_pNoSale->setVisible(row->getOldPrice() == 0);
    m_pOnSale->setVisible(!m_pNoSale->isVisible());
    m_pIfTime->setVisible(m_product->getIfTime());
    // An offer that has ended shows no time left; it stays listed until the server's next list.
    if (m_countdown) m_countdown->removeFromParent();
    m_countdown = nullptr;
    if (m_product->getIfTime()) {
        // The countdown holds its own reference, so the offer outlives a list update for as long
        // as the label reads its end time.
        RefPtr<mall::ProductInfo> offer = m_product;
        m_countdown = CountdownLabel::attachTo(
            m_pTime, [offer] { return std::int64_t(offer->getEndTime()) - serverTime(); }, hoursMinutesSeconds);
    }
    m_pPriceSingle->setString(fmt::format("{}", m_product->getPrice()));
    m_pPriceNow->setString(fmt::format("{}", m_product->getPrice()));
    m_pPrice->setString(fmt::format("{}", row->getOldPrice()));
    m_pNum->setString(fmt::format("x{}", row->getNum()));
    // buyMenuCallback learns the product from here alone, so each refill must renew it.
    m_pBuyMenuItem->setUserObject(m_product);
    // A product behind a VIP level stays tappable, to say so; one at its owned limit does not.
    m_pBuyMenuItem->setEnabled(m_product->isCanBuy() || row->getReqDesc() == "vip");
    // Ready is stricter than enabled: at a price of 500 with 300 points the button still takes a
    // tap, which then reports the missing points.
    m_pBuyMenuItem->setReady(m_product->isCanBuy() && m_product->getPrice() <= player()->getPoints());
    m_pAmount->setString(fmt::format("{}", m_product->getNum()));
    m_pDesc->setString(m_product->getDesc());
}

void MallViewCell::viewCallBack() {
    if (!m_delegate || !m_product) return;
    const mall::ProductBase* row = m_product->getBaseInfo();
    switch (row->getType()) {
    case mall::kProductTypeItem:
    case mall::kProductTypeVipPk:
        // Items and gift packs share the item details, made from the item id with an amount
        // unrelated to the player's bag.
        return m_delegate->showInfoView(kItemInfo, item::ItemInfo::create(row->getItemId(), 0), nullptr);
    case mall::kProductTypeAvatar: return m_delegate->showDressInfoView(row->getItemId());
    default: return;
    }
}

bool MallView::preloadIcons(mall::ProductType type) {
    const ArrayOf<mall::ProductInfo> products = models()->getMallModel()->getProductsInMallByType(type);
    // Loads at most the rows first in view: 4 of 10 products, or both when there are 2.
    for (unsigned row = 0; row < std::min(kRowsInView, products.size()); ++row) {
        const mall::ProductBase* product = products.at(row)->getBaseInfo();
        if (product->getType() == mall::kProductTypeItem || product->getType() == mall::kProductTypeVipPk) {
            resources()->preload(&ResourceManager::getItemIcon80P, product->getItemId());
        } else if (product->getType() == mall::kProductTypeAvatar) {
            resources()->preload(&ResourceManager::getGoodsIcon80P, product->getResId());
        }
    }
    // Tells the shop whether this type has products, and so whether to go on to the next type.
    return !products.empty();
}

MallView* MallView::create(mall::ProductType type, engine::Size size) {
    auto* view = engine::construct<MallView>();
    return view->init(type, size) ? view : nullptr;
}

bool MallView::init(mall::ProductType type, engine::Size size) {
    if (!DLayer::init()) return false;
    m_type = type;
    m_model = models()->getMallModel();
    // Fails for a type without products, which is how the shop comes to leave out its tab.
    if (m_model->getProductsInMallByType(type).empty()) return false;
    setContentSize(size);
    m_table = ListView<MallViewCell>::create(size, {kCellWidth, kCellHeight}, "ui/ccb/mall/mallCell",
                                             {this, &MallView::fillCell});
    // Offers with a time limit get rows of 190 instead of 185. The sizes are read from m_products,
    // so that must be set before the table's count.
    m_table->setCellSizes([this](unsigned row) {
        const mall::ProductInfo* product = m_products.at(row);
        return engine::Size{kCellWidth, product && product->getIfTime() ? kOfferCellHeight : kCellHeight};
    });
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    addChild(m_table);
    return true;
}

void MallView::onEnter() {
    DLayer::onEnter();
    // init leaves the table empty; this immediate refresh fills it on entry.
    observe(m_model, kUpdateMalllist, &MallView::updateMallView, Refresh::now);
    // Points, VIP level and the bought bags change what the gift tab lists and what every tab can pay for.
    observe(player(), kUpdateUseinfo, &MallView::updateMallView);
}

void MallView::setDressSort(unsigned sort) {
    m_dressSort = sort;
    // Before the page is on screen the filter is just stored, and the refresh in onEnter applies
    // it.
    if (isRunning()) updateMallView();
}

void MallView::updateMallView() {
    if (m_type == mall::kProductTypeAvatar) {
        m_products = m_model->getDressInMallBySort(m_dressSort);
        if (m_delegate) m_delegate->showNoDress(m_products.empty());
    } else {
        m_products = m_model->getProductsInMallByType(m_type);
    }
    m_table->setCount(m_products.size());

    // An id of 0 means that no item is sought. If nothing sells the item, the search ends at the
    // list's size and the table is not scrolled.
    const unsigned missing = m_model->getUnenoughItemID();
    unsigned index = 0;
    while (missing && index < m_products.size() &&
           unsigned(m_products.at(index)->getBaseInfo()->getItemId()) != missing)
        ++index;
    if (missing && index > 0 && index < m_products.size()) {
        // Brings the product that sells the missing item into view.
        const float y =
            std::trunc(std::trunc((index + kRowsAboveMissing) * kCellHeight) - m_table->getContentSize().height);
        // For index 5 and a content height of 1850, y is (5 + 3) * 185 - 1850 = -370. Index 0 is
        // left out above, as it needs no scrolling.
        m_table->setContentOffset({0, y});
    }
    m_table->updateContentOffset();
    // Cleared whether or not the product was found, so a later refresh does not jump there again.
    m_model->setUnenoughItemID(0);
}

void MallView::fillCell(MallViewCell* cell, unsigned index) {
    cell->setDelegate(m_delegate);
    cell->getBuyMenuItem()->setCallback({this, &MallView::buyMenuCallback});
    cell->setProductInfo(m_products.at(index));
}

void MallView::buyMenuCallback(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // Holds a reference of its own, since a list update may drop the product while it is being
    // handled.
    RefPtr<mall::ProductInfo> product = item ? dynamic_cast<mall::ProductInfo*>(item->getUserObject()) : nullptr;
    if (!product) return;
    // A product at its owned limit has its button disabled, so one that cannot be bought here is
    // taken to lack the VIP level. The price check that follows lets a price equal to the points
    // pass, as the button's ready state does.
    if (!product->isCanBuy()) return globalEvents()->postNotification(kNotEnoughVipLevel);
    // Whatever the pay type, the price is in points.
    if (product->getPrice() > player()->getPoints()) return globalEvents()->postNotification(kNotEnoughPoint);
    if (isDressOfAbsentHero(product->getBaseInfo())) {
        DMessageBox* box =
            DMessageBox::showMessageBox(localText("BuyDressWithoutWarrior"), {this, &MallView::confirmBuy});
        // The box carries the product to confirmBuy, which is given nothing but the answer and the
        // box.
        if (box) box->setUserObject(product);
        return;
    }
    buy(product);
}

void MallView::confirmBuy(MessageType type, DMessageBox* box) {
    if (!box) return;
    // This reference keeps the product alive once the box lets go of it, which happens on any
    // answer; only an OK goes on to buy.
    RefPtr<engine::Object> held = box->getUserObject();
    box->setUserObject(nullptr);
    auto* product = dynamic_cast<mall::ProductInfo*>(held.get());
    if (type == kMessageTypeOk && product) buy(product);
}

void MallView::buy(mall::ProductInfo* product) {
    // Each purchase is for one unit; the points are not reduced here but come with the player's
    // own update.
    httpClient()->buyProduct(product->getPId(), 1, {this, &MallView::buyCallback});
}

void MallView::buyCallback(JsonView args, JsonView reply) {
    // A reply that comes after the page was left is ignored, as onEnter refreshes the list anyway.
    if (!succeeded(reply) || !isRunning()) return;
    updateMallView();
    // A dress shows itself in the award popup; other goods go to the bag unseen, so a tip tells of them.
    const mall::ProductBase* row = m_model->getProductBaseByID(args["id"].asInt());
    // The product is looked up by the id of the request, since no reference to it is kept while
    // the server answers; an unknown id gives no tip.
    if (row && row->getType() != mall::kProductTypeAvatar)
        tips()->alert(localText("MallBought%s", row->getProductName()));
}
