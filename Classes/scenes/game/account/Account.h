#pragma once

#include "components/DPopup.h"
#include "components/SubView.h"
#include "scenes/game/account/AccountDelegate.h"

class ItemInfoView;
class RechargeFirstView;
class RechargeView;
class VipView;

// Buying points and looking at the VIP levels: the recharge page (its first-recharge form until the player has paid
// once) or the VIP page, and an item's details over either.
class Account : public DPopup, public AccountDelegate {
public:
    static Account* create(int type, int level);
    bool init(int type, int level);

    void showInfo(AccountType type, int level) override;
    void closeInfo() override { closePopup(); }
    void recharge(platform::RechargeInfo* product) override;
    void showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) override;
    void closeInfoView(InventoryType type) override;
    // After the first purchase the recharge page takes its ordinary form.
    void updateView();

private:
    // Shows the page in the holder, as this popup's page.
    template <class Page>
    void show(Page& page);

    SubView<RechargeView> m_rechargePage;
    SubView<RechargeFirstView> m_firstRechargePage;
    SubView<VipView> m_vipPage;
    RefPtr<engine::Node> m_pageHolder, m_infoHolder;
    SubView<ItemInfoView> m_itemInfo;
    int m_currentType = 0;
};
