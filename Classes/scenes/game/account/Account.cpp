/*
 * Runs the popup for recharging and VIP levels, with one page at a time in m_pageHolder and an
 * item's details in m_infoHolder. The pages call back through the delegate that show sets, to
 * change page, start a purchase or open an item. For a player who has not paid yet, an update of
 * the user data swaps the first-recharge page for the ordinary one.
 */
#include "scenes/game/account/Account.h"

#include "model/DataManager.h"
#include "model/platform/PlatformModel.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "scenes/game/account/RechargeView.h"
#include "scenes/game/account/VipView.h"
#include "scenes/game/inventory/ItemInfoView.h"

Account* Account::create(int type, int level) {
    auto* popup = engine::construct<Account>();
    return popup->init(type, level) ? popup : nullptr;
}

bool Account::init(int type, int level) {
    if (!DPopup::init()) return false;
    // A player who has already recharged never sees the first-recharge form, so there is no change
    // to watch for.
    if (!player()->getCharged()) observe(player(), kUpdateUseinfo, &Account::updateView);
    m_pageHolder = engine::Node::create();
    m_infoHolder = engine::Node::create();
    addChild(m_pageHolder);
    // Added after the page holder, so that item details are drawn over the page.
    addChild(m_infoHolder);
    showInfo(AccountType(type), level);
    return true;
}

template <class Page>
void Account::show(Page& page) {
    page.setDelegate(this);
    m_pageHolder->addChild(&page);
}

void Account::showInfo(AccountType type, int level) {
    m_currentType = type;
    // The old page leaves before the next is added, so the holder has one page at most, as
    // updateView relies on when it looks at child 0.
    m_pageHolder->removeAllChildren(false);
    const auto show = [this](auto& page) { this->show(page); };
    if (type == kAccountTypeRecharge && player()->getCharged()) {
        m_rechargePage.open(show);
    } else if (type == kAccountTypeRecharge) {
        m_firstRechargePage.open(show);
    } else if (type == kAccountTypeVip) {
        m_vipPage.open(show, level);
    }
}

void Account::updateView() {
    if (m_currentType != kAccountTypeRecharge) return;
    // Only the change from the first-recharge form to the ordinary one needs the page swapped.
    engine::Node* shown = m_pageHolder->getChildrenCount() ? m_pageHolder->getChildren().at(0) : nullptr;
    // Further updates after the swap find the ordinary page on show, fail the pointer comparison
    // and leave it alone.
    if (player()->getCharged() && shown && shown == m_firstRechargePage.kept()) showInfo(kAccountTypeRecharge, 0);
}

void Account::recharge(platform::RechargeInfo* product) {
    PlatformModel* platform = models()->getPlatformModel();
    // The product has to be stored first, as getChargeOrder is not told which one is being bought.
    platform->setRechargeInfo(product);
    platform->getChargeOrder();
}

void Account::showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) {
    AccountDelegate::showInfoView(type, item, sender);
    showItemInfo(m_itemInfo, m_infoHolder, this, item);
}

void Account::closeInfoView(InventoryType type) {
    AccountDelegate::closeInfoView(type);
    m_infoHolder->removeAllChildren();
}
