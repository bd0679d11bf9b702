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
    if (!player()->getCharged()) observe(player(), kUpdateUseinfo, &Account::updateView);
    m_pageHolder = engine::Node::create();
    m_infoHolder = engine::Node::create();
    addChild(m_pageHolder);
    addChild(m_infoHolder);
    showInfo(AccountType(type), level);
    return true;
}

void Account::showInfo(AccountType type, int level) {
    m_currentType = type;
    m_pageHolder->removeAllChildren(false);
    engine::Node* page = nullptr;
    if (type == kAccountTypeRecharge && player()->getCharged()) {
        if (!m_rechargePage) m_rechargePage = RechargeView::create();
        page = m_rechargePage;
    } else if (type == kAccountTypeRecharge) {
        if (!m_firstRechargePage) m_firstRechargePage = RechargeFirstView::create();
        page = m_firstRechargePage;
    } else if (type == kAccountTypeVip) {
        if (!m_vipPage) m_vipPage = VipView::create(level);
        page = m_vipPage;
    }
    if (auto* recharge = dynamic_cast<RechargeView*>(page)) recharge->setDelegate(this);
    if (auto* vip = dynamic_cast<VipView*>(page)) vip->setDelegate(this);
    if (page) m_pageHolder->addChild(page);
}

void Account::updateView() {
    if (m_currentType != kAccountTypeRecharge) return;
    // Only the change from the first-recharge form to the ordinary one needs the page swapped.
    engine::Node* shown = m_pageHolder->getChildrenCount() ? m_pageHolder->getChildren().at(0) : nullptr;
    if (player()->getCharged() && shown == m_firstRechargePage.get()) showInfo(kAccountTypeRecharge, 0);
}

void Account::recharge(platform::RechargeInfo* product) {
    PlatformModel* platform = models()->getPlatformModel();
    platform->setRechargeInfo(product);
    platform->getChargeOrder();
}

void Account::showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) {
    AccountDelegate::showInfoView(type, item, sender);
    m_infoHolder->removeAllChildren();
    if (!m_itemInfo) {
        m_itemInfo = ItemInfoView::create();
        if (!m_itemInfo) return;
        m_itemInfo->setDelegate(this);
    }
    m_itemInfo->setItemInfo(item);
    m_infoHolder->addChild(m_itemInfo);
}

void Account::closeInfoView(InventoryType type) {
    AccountDelegate::closeInfoView(type);
    m_infoHolder->removeAllChildren();
}
