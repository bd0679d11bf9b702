#pragma once

#include <vector>

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/account/AccountDelegate.h"

class DButton;

// One recharge product: its picture, its points or month-card terms, its bonus and its price.
class RechargeItem : public engine::Node, public LayoutOwner {
public:
    static RechargeItem* create() { return engine::make<RechargeItem>(); }
    void setDelegate(AccountDelegate* delegate) { m_delegate = delegate; }
    // Null hides the slot.
    void setInfoData(platform::RechargeInfo* product);
    void reset() { setVisible(false); }

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void menuCallback();

    WeakRef<AccountDelegate> m_delegate;
    RefPtr<platform::RechargeInfo> m_info;
    RefPtr<engine::Node> m_PYuanbao, m_pMonthCard, m_pInfo, m_pAdditionalIco, m_pContainer;
    RefPtr<engine::Label> m_pNum, m_pInfoTTF, m_pAdditionalTf, m_pYuanbaoTF, m_pEveryDayYuanbaoTf;
    RefPtr<DButton> m_pRechageButton;
};

// A row of up to three products.
class RechargeViewCell : public ListCell {
public:
    void setDelegate(AccountDelegate* delegate) { m_delegate = delegate; }
    void setRechargeInfo(std::vector<RefPtr<platform::RechargeInfo>> row);

private:
    void bind(LayoutBinder& layout) override;
    void updateCellView();

    WeakRef<AccountDelegate> m_delegate;
    std::vector<RefPtr<platform::RechargeInfo>> m_row;
    RefPtr<RechargeItem> m_items[3];
};

// The recharge products three to a row, with the player's way to the next VIP level.
class RechargeView : public DLayer, public LayoutOwner {
public:
    static RechargeView* create();
    bool init();
    void setDelegate(AccountDelegate* delegate) { m_delegate = delegate; }
    void updateVipInfo();
    void updateRechargeView();

    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;

protected:
    virtual const char* layoutName() const { return "ui/ccb/account/recharge"; }

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(RechargeViewCell* cell, unsigned index);
    void viewVipCallBack();
    void closeCallBack();

    WeakRef<AccountDelegate> m_delegate;
    std::vector<std::vector<RefPtr<platform::RechargeInfo>>> m_rows;
    RefPtr<ListView<RechargeViewCell>> m_table;
    RefPtr<engine::Node> m_pContainer, m_pVipTips, m_pVipMaxLevelTips;
    RefPtr<DButton> m_pViewVipButton, m_pCloseButton;
    RefPtr<engine::Label> m_pCost, m_pVipLevelCurrent, m_pVipLevelNext;
};

// The same page while the player has never recharged, with the first-recharge offer.
class RechargeFirstView : public RechargeView {
public:
    static RechargeFirstView* create();

protected:
    const char* layoutName() const override { return "ui/ccb/account/rechargeFirst"; }
};
