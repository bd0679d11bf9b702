/*
 * Shows one VIP level at a time, with its description and gift bag, and lets the player buy that
 * bag. m_selectedLevel drives the page: init() and the level buttons set it, and updateInfo()
 * redraws from it and the user and mall models. A purchase goes to the server, and a successful
 * reply redraws the page. Leaving the page goes through the delegate when there is one.
 */
#include "scenes/game/account/VipView.h"

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/item/ItemModel.h"
#include "model/mall/MallModel.h"
#include "model/user/UserModel.h"
#include "model/user/Vip.h"
#include "network/HttpClient.h"
#include "scenes/game/RefusedTap.h"
#include "utils/Lang.h"

VipView* VipView::create(int level) {
    auto* page = engine::construct<VipView>();
    return page->init(level) ? page : nullptr;
}

bool VipView::init(int level) {
    if (!DLayer::init() || !addLayout("ui/ccb/account/VipView")) return false;
    const int own = player()->getVipLevel();
    for (int n = 1; n <= kLevels; ++n) {
        engine::MenuItem* button = m_levels[n - 1]->getButton();
        // The tag carries the level, counted from 1, and onVipSelectCallBack() reads it back.
        // Levels up to the player's own are marked as selected: at level 3, buttons 1 to 3 are.
        button->setTag(n);
        button->setCallback({this, &VipView::onVipSelectCallBack});
        m_levels[n - 1]->setSelected(n <= own);
    }
    m_pBuy->getButton()->setCallback({this, &VipView::buyVipBag});
    // A level beyond the buttons or the table shows the highest that has both.
    const int shown = level != 0 ? level : own;
    const int known = std::min<int>(kLevels, ArrayOf<user::VipInfo>(models()->getUserModel()->getVipInfos()).size());
    // With 13 rows, a request for level 15 shows 13, and a player without VIP sees level 1. The
    // inner max keeps the upper bound at 1 when the table is empty, because std::clamp needs a
    // range that is not reversed.
    m_selectedLevel = std::clamp(shown, 1, std::max(known, 1));
    updateInfo();
    return true;
}

std::vector<std::string> VipView::layoutsAhead() const { return {"ui/ccb/account/VipView"}; }

void VipView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pContent", m_pContent);
    layout.member("m_pBuy", m_pBuy);
    layout.member("m_pCanBuy", m_pCanBuy);
    layout.member("m_pHave", m_pHave);
    layout.member("m_pPrice", m_pPrice);
    layout.member("m_pPriceNow", m_pPriceNow);
    for (int n = 1; n <= kLevels; ++n) layout.member(fmt::format("m_pVip{}", n), m_levels[n - 1]);
    layout.menu("closeCallBack", &VipView::closeCallBack);
    layout.menu("backCallBack", &VipView::backCallBack);
    layout.menu("viewCallBack", &VipView::viewCallBack);
}

user::VipInfo* VipView::getSelVipInfo() const {
    const ArrayOf<user::VipInfo> rows(models()->getUserModel()->getVipInfos());
    // Rows are taken by position, so level 4 reads index 3; this relies on the table being in
    // level order from 1.
    return m_selectedLevel >= 1 && unsigned(m_selectedLevel) <= rows.size() ? rows.at(m_selectedLevel - 1) : nullptr;
}

void VipView::updateInfo() {
    // The button of the level on show is disabled, and the others stay open to a tap.
    for (int n = 1; n <= kLevels; ++n) m_levels[n - 1]->getButton()->setEnabled(n != m_selectedLevel);
    const user::VipInfo* row = getSelVipInfo();
    if (!row) return;
    m_pTitle->setString(localText("Vip%d", int{row->getVipLv()}));
    m_pContent->setString(row->getVipDesc());

    MallModel* mall = models()->getMallModel();
    const mall::ProductInfo* bag = mall->getProductById(row->getVipBoxId());
    // The base record is looked up separately when the bag is not on offer, so its icon and old
    // price can still be shown.
    const mall::ProductBase* base = bag ? bag->getBaseInfo() : mall->getProductBaseByID(row->getVipBoxId());
    // A bag that the shop does not offer is shown without a price and cannot be bought.
    m_pHave->setVisible(player()->hasBoughtVipBag(m_selectedLevel));
    // Reads the flag set on the line above, so the order matters: a bag already bought or not on
    // offer disables the button.
    m_pCanBuy->setVisible(!m_pHave->isVisible() && bag);
    m_pBuy->getButton()->setEnabled(m_pCanBuy->isVisible());
    // A bag of a higher VIP level says so when tapped.
    m_pBuy->getButton()->setReady(bag && bag->isCanBuy());
    m_pPriceNow->setString(bag ? fmt::format("{}", bag->getPrice()) : "");
    m_pPrice->setString(base ? fmt::format("{}", base->getOldPrice()) : "");
    m_pContainer->removeAllChildren();
    if (base) m_pContainer->addChild(resources()->getItemIcon80P(base->getItemId()));
}

void VipView::onVipSelectCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    m_selectedLevel = button->getTag();
    updateInfo();
}

void VipView::buyVipBag() {
    const user::VipInfo* row = getSelVipInfo();
    // The tap reads the models afresh and does not rely on the button's state from the last
    // redraw.
    if (!row || player()->hasBoughtVipBag(row->getVipLv())) return;
    const mall::ProductInfo* bag = models()->getMallModel()->getProductById(row->getVipBoxId());
    if (!bag || !bag->isCanBuy()) {
        checkRefusedTap("too low a VIP level");
        return tips()->error(localText("VIPLVNotEnough"));
    }
    httpClient()->buyProduct(bag->getPId(), 1, {this, &VipView::buyCallback});
}

void VipView::buyCallback(JsonView, JsonView reply) {
    // The reply may arrive after the page has left the stage, and then nothing is redrawn.
    if (succeeded(reply) && isRunning()) updateInfo();
}

void VipView::viewCallBack() {
    const user::VipInfo* row = getSelVipInfo();
    const mall::ProductBase* base = row ? models()->getMallModel()->getProductBaseByID(row->getVipBoxId()) : nullptr;
    if (!base || !m_delegate) return;
    // Only these two product types open the item details; for others the tap does nothing.
    if (base->getType() == mall::kProductTypeItem || base->getType() == mall::kProductTypeVipPk)
        m_delegate->showInfoView(kItemInfo, item::ItemInfo::create(base->getItemId(), 0), nullptr);
}

void VipView::backCallBack() {
    // Without a delegate there is no popup to switch pages, so the page removes itself.
    if (!m_delegate) return removeFromParent();
    m_delegate->showInfo(kAccountTypeRecharge, 0);
}

void VipView::closeCallBack() {
    if (!m_delegate) return removeFromParent();
    m_delegate->closeInfo();
}
