/*
 * Lets the player choose a number of power purchases and sends the order to the server. The
 * layout's buttons change m_count through setCount, which redraws count, cost, power and button
 * states. Changes of the player's data come in through updateView, which fills in the VIP figures
 * and then calls updateInfo as well. A successful order resets the count and closes the layer.
 */
#include "scenes/game/pve/RecoverPower.h"

#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/mall/MallModel.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/pve/PveDelegate.h"

namespace {

unsigned dailyPurchases(unsigned vipLevel) {
    // Level 0 is looked up as level 1, and a level without an entry counts as no purchases.
    user::VipInfo* vip = models()->getUserModel()->getVipInfoByVipLevel(std::max(vipLevel, 1u));
    return vip ? vip->getAddPowerCountMax() : 0;
}

}  // namespace

bool RecoverPower::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/pve/recoverPower")) return false;
    m_pCannelButton->getButton()->setCallback({this, &RecoverPower::closeCallBack});
    // Needs the labels that addLayout has just bound.
    updateView();
    return true;
}

void RecoverPower::bind(LayoutBinder& layout) {
    layout.member("m_pTodayCurrent", m_pTodayCurrent);
    layout.member("m_pVip", m_pVip);
    layout.member("m_pTodayTotal0", m_pTodayTotal0);
    layout.member("m_pTodayTotal1", m_pTodayTotal1);
    layout.member("m_pCount", m_pCount);
    layout.member("m_pCost", m_pCost);
    layout.member("m_pPower", m_pPower);
    layout.member("m_pCannelButton", m_pCannelButton);
    layout.member("m_pSubmitButton", m_pSubmitButton);
    layout.member("m_pSubButton", m_pSubButton);
    layout.member("m_pAddButton", m_pAddButton);
    layout.member("m_pSubMinButton", m_pSubMinButton);
    layout.member("m_pAddMaxButton", m_pAddMaxButton);
    layout.member("m_pVipNode", m_pVipNode);
    layout.menu("closeCallBack", &RecoverPower::closeCallBack);
    // The ceiling is at least 1, so the count never falls to 0: with 5 purchases left 3 becomes 4,
    // and with none left 1 stays 1.
    layout.menu("addCallBack", {this, [this] { setCount(std::min(m_count + 1, std::max(remaining(), 1u))); }});
    // Raising the count to 2 before subtracting keeps the unsigned value from wrapping: 3 gives 2,
    // and 1 stays 1.
    layout.menu("subCallBack", {this, [this] { setCount(std::max(m_count, 2u) - 1); }});
    layout.menu("addMaxCallBack", {this, [this] { setCount(std::max(remaining(), 1u)); }});
    layout.menu("subMinCallBack", {this, [this] { setCount(1); }});
    layout.menu("submitCallBack", &RecoverPower::submitCallBack);
}

void RecoverPower::onEnter() {
    DLayer::onEnter();
    // Observed at each entry with an immediate refresh, so the figures are current even if the
    // player's data changed while the layer was off stage.
    observe(player(), kUpdateUseinfo, &RecoverPower::updateView, Refresh::now);
}

// A negative number is raised to 0 before the cast, which would otherwise turn it into a huge
// count.
unsigned RecoverPower::remaining() const { return unsigned(std::max(player()->getRemainBuyPowTimes(), 0)); }

unsigned RecoverPower::price() const {
    mall::ProductInfo* product = models()->getMallModel()->getProductById(configUInt("PRODUCT_POW"));
    if (!product) logWarning("there is no power to buy");
    return product ? product->getPrice() : 0;
}

bool RecoverPower::atTopVip() const { return player()->getVipLevel() >= models()->getUserModel()->getMaxVipLevel(); }

void RecoverPower::updateView() {
    const unsigned vip = player()->getVipLevel();
    m_pTodayCurrent->setString(std::to_string(player()->getPowTimes()));
    m_pTodayTotal0->setString(std::to_string(dailyPurchases(vip)));
    // The next level is shown when it has an entry; m_pVipNode also needs the player to be below
    // the top level.
    const bool hasNext = models()->getUserModel()->getVipInfoByVipLevel(vip + 1);
    m_pVipNode->setVisible(!atTopVip() && hasNext);
    if (hasNext) {
        m_pVip->setString(std::to_string(vip + 1));
        m_pTodayTotal1->setString(std::to_string(dailyPurchases(vip + 1)));
    }
    updateInfo();
}

void RecoverPower::setCount(unsigned count) {
    m_count = count;
    updateInfo();
}

void RecoverPower::updateInfo() {
    const unsigned left = remaining();
    m_pCount->setString(std::to_string(m_count));
    m_pCost->setString(std::to_string(m_count * price()));
    m_pPower->setString(std::to_string(m_count * kPowerPerPurchase));
    m_pSubButton->getButton()->setEnabled(m_count > 1);
    m_pSubMinButton->getButton()->setEnabled(m_count > 1);
    m_pAddButton->getButton()->setEnabled(m_count < left);
    m_pAddMaxButton->getButton()->setEnabled(m_count < left);
    // Asking for more than is left stays possible below the top VIP level, since the tap then
    // points to a higher level. With none left and a count of 1, a top-level player finds the
    // button disabled and others get the notice.
    m_pSubmitButton->getButton()->setEnabled(!(m_count > left && atTopVip()));
    // Past today's purchases, or short of gems, the button takes the tap to say so, but looks shut.
    m_pSubmitButton->getButton()->setReady(m_count <= left && player()->getPoints() >= m_count * price());
}

void RecoverPower::closeCallBack() {
    // A delegate closes the popup itself; without one the layer takes itself off its parent.
    if (m_delegate) return m_delegate->closePopup();
    removeFromParent();
}

void RecoverPower::submitCallBack() {
    if (m_count > remaining()) {
        if (!atTopVip()) globalEvents()->postNotification(kNotEnoughVipLevel);
        return;
    }
    // The purchases left are checked before the gems, so a player short of both hears about the
    // VIP level.
    if (!prompts::hasPoints(m_count * price())) return;
    httpClient()->buyPow(m_count, {this, &RecoverPower::buyCallBack});
}

void RecoverPower::buyCallBack(JsonView, JsonView reply) {
    // The layer may have been closed while the order was under way; closing it again would go to
    // the delegate a second time.
    if (!succeeded(reply) || !isRunning()) return;
    // Reset before closing, so that a layer shown again starts from one purchase.
    setCount(1);
    closeCallBack();
}
