/*
 * Builds a popup from the layout its class names, lets the caller fill its message and title, and
 * turns a tap on the recharge button into a global notification before closing.
 */
#include "scenes/game/account/LowBalance.h"

#include "components/gui/DButton.h"
#include "model/user/UserEvents.h"

LowBalance* LowBalance::create() {
    auto* popup = engine::construct<LowBalance>();
    return popup->init() ? popup : nullptr;
}

LowBalanceFirst* LowBalanceFirst::create() {
    auto* popup = engine::construct<LowBalanceFirst>();
    return popup->init() ? popup : nullptr;
}

bool LowBalance::init() {
    // The layout name is virtual, so LowBalanceFirst runs this same init() with its own layout.
    // The callback needs m_pRecharge, which is only there once the layout is bound.
    if (!DPopup::init(true) || !addLayout(layoutName())) return false;
    m_pRecharge->getButton()->setCallback({this, &LowBalance::rechargeCallBack});
    return true;
}

void LowBalance::bind(LayoutBinder& layout) {
    layout.member("m_pTips", m_pTips);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pRecharge", m_pRecharge);
    layout.menu("closeCallBack", &LowBalance::doClosePopup);
}

void LowBalance::setTips(const std::string& text) { m_pTips->setString(text); }

void LowBalance::setHeading(const std::string& text) { m_pTitle->setString(text); }

// The game scene opens the account popup on its own layer; this one goes.
void LowBalance::rechargeCallBack() {
    globalEvents()->postNotification(kShowRecharge);
    closePopup();
}
