#pragma once

#include "components/DPopup.h"
#include "components/LayoutOwner.h"

class DButton;

// Too few points or too low a VIP level: the message, and the way to the recharge.
class LowBalance : public DPopup, public LayoutOwner {
public:
    static LowBalance* create();
    virtual bool init();
    void setTips(const std::string& text);
    // Names what is short, in place of the recharge's own title.
    void setHeading(const std::string& text);

protected:
    virtual const char* layoutName() const { return "ui/ccb/account/lowBalance"; }

private:
    void bind(LayoutBinder& layout) override;
    void rechargeCallBack();

    RefPtr<engine::Label> m_pTips, m_pTitle;
    RefPtr<DButton> m_pRecharge;
};

// The same for a player who has never recharged, with the first-recharge offer.
class LowBalanceFirst : public LowBalance {
public:
    static LowBalanceFirst* create();

protected:
    const char* layoutName() const override { return "ui/ccb/account/lowBalanceFirst"; }
};
