/*
 * Declares the layer for buying power; its count is in purchases, so 3 of them make 60 power.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "components/Observing.h"
#include "utils/JsonView.h"

class DButton;
#include "scenes/game/pve/PveDelegate.h"

// Buys power, twenty at a time, within the purchases that the VIP level allows a day.
class RecoverPower : public DLayer, public LayoutOwner {
public:
    static constexpr unsigned kPowerPerPurchase = 20;

    static RecoverPower* create() { return engine::make<RecoverPower>(); }
    bool init();

    PveDelegate* getDelegate() const { return m_delegate; }
    // Optional: without a delegate the layer removes itself when closed.
    void setDelegate(PveDelegate* delegate) { m_delegate = delegate; }

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    // Redraws the VIP figures and then all that updateInfo covers; a change of the count alone
    // needs just updateInfo.
    void updateView();
    void updateInfo();
    // Stores the count as given, so callers must keep it at 1 or more.
    void setCount(unsigned count);
    unsigned remaining() const;
    unsigned price() const;
    bool atTopVip() const;
    void closeCallBack();
    void submitCallBack();
    void buyCallBack(JsonView args, JsonView reply);

    WeakRef<PveDelegate> m_delegate;
    // Starts at 1, the least that the buttons allow.
    unsigned m_count = 1;
    RefPtr<engine::Label> m_pTodayCurrent, m_pVip, m_pTodayTotal0, m_pTodayTotal1, m_pCount, m_pCost, m_pPower;
    RefPtr<DButton> m_pCannelButton, m_pSubmitButton, m_pSubButton, m_pAddButton, m_pSubMinButton, m_pAddMaxButton;
    RefPtr<engine::Node> m_pVipNode;
};
