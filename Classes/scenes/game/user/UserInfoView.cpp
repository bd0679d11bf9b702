/*
 * Keeps one header bar that shows the player's figures and moves between screens. Refreshes come
 * from updates of the player's record, from entering a screen and from changes to the held-back
 * amounts, and they share one method that subtracts the sum of those amounts from what the player
 * owns. The bar also opens the detail popup and acts as its delegate, which leads on to the VIP
 * page and, once that closes, back to the detail.
 */
#include "scenes/game/user/UserInfoView.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "components/gui/DProgressBar.h"
#include "model/DataManager.h"
#include "model/user/UserEvents.h"
#include "model/user/UserModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/account/Account.h"
#include "scenes/game/navigation/NavigateByTag.h"
#include "scenes/game/user/UserDetail.h"

namespace {

constexpr float kExpSeconds = 0.3f;
// The first refresh since the game started is not animated; those of later logins are.
float s_expSeconds = 0;

// The reward may have been spent again before its animation ends.
std::uint64_t without(std::uint64_t owned, std::int64_t pending) {
    // With 100 owned and 30 pending the result is 70; with 20 owned and 30 pending it is 0 instead
    // of a wrapped, huge number. A negative amount is added: 100 and -20 give 120.
    return pending > 0 && std::uint64_t(pending) > owned ? 0 : owned - pending;
}

}  // namespace

UserInfoView* UserInfoView::sharedUserInfoView() { return engine::singleton<UserInfoView>(); }

void UserInfoView::purgeUserInfoView() {
    // Taken by reference, so that the reset below empties the singleton itself. Asking the slot
    // also avoids creating a bar just to destroy it.
    RefPtr<UserInfoView>& slot = engine::singletonSlot<UserInfoView>();
    if (!slot) return;
    slot->removeFromParent();
    slot->cleanup();
    slot.reset();
}

bool UserInfoView::init() {
    // Remembered because updateUserInfo must not touch the labels of a layout that failed to load.
    m_loaded = DLayer::init() && addLayout("ui/ccb/userinfo");
    if (!m_loaded) return false;
    if (Node* glitter = resources()->getUIAnimate("iconmall", sp::ZORDER)) m_pEffectNode->addChild(glitter);
    return true;
}

void UserInfoView::bind(LayoutBinder& layout) {
    layout.member("username", m_name);
    layout.member("power", m_power);
    layout.member("points", m_points);
    layout.member("coins", m_coins);
    layout.member("exp", m_exp);
    layout.member("level", m_level);
    layout.member("vipLevel", m_vipLevel);
    layout.member("expline", m_expBar);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.menu("menuCallBack", {this, [](engine::MenuItem* button) { navigateByTag(game(), button); }});
    layout.menu("userDetailsCallBack", &UserInfoView::userDetailsCallBack);
}

void UserInfoView::showIn(Node* parent, int zOrder) {
    UserInfoView* bar = sharedUserInfoView();
    // Detached without cleanup, because the same bar goes on living under the next parent.
    bar->removeFromParentAndCleanup(false);
    parent->addChild(bar, zOrder);
}

void UserInfoView::removeFromParentAndCleanup(bool cleanup) {
    removeFromParent(cleanup);
    setZOrder(0);
}

void UserInfoView::onEnter() {
    observe(player(), kUpdateUseinfo, &UserInfoView::onUserInfoUpdated);
    // The figures may have changed while the bar was on no screen.
    updateUserInfo();
    DLayer::onEnter();
}

void UserInfoView::addDiff(user::UserInfoDiff* diff) {
    if (!diff) return;
    m_pending.add(diff);
    updateUserInfo();
}

void UserInfoView::removeDiff(user::UserInfoDiff* diff) {
    if (!diff) return;
    m_pending.remove(diff);
    updateUserInfo();
}

void UserInfoView::updateUserInfo() {
    const user::UserInfo* user = player();
    // Until the record has a level, or while it is locked, the bar keeps its present figures.
    if (!m_loaded || user->getUserLv() == 0 || user->getLocked()) return;

    user::UserInfoDiff held;
    for (const user::UserInfoDiff* diff : m_pending) {
        held.coins += diff->coins;
        held.points += diff->points;
        held.power += diff->power;
        held.exp += diff->exp;
    }
    m_name->setString(user->getUserName());
    m_level->setString(std::to_string(user->getUserLv()));
    m_vipLevel->setString(std::to_string(user->getVipLevel()));
    m_points->setString(std::to_string(without(user->getPoints(), held.points)));
    m_coins->setString(std::to_string(without(user->getCoins(), held.coins)));

    const user::UserBase* level = models()->getUserModel()->getUserBaseByLv(user->getUserLv());
    // The name, level, points and coins are already written by now; only power and experience
    // depend on the level's row.
    if (!level) return logError("the level table has no level {}", user->getUserLv());
    // The player's experience is a running total, so what the level starts from is taken off with
    // the held amount: 250 owned, 200 at the start of the level and 20 held show 30.
    const std::uint64_t exp = without(user->getUserExp(), std::int64_t(held.exp) + level->getTotalExp());
    m_power->setString(fmt::format("{}/{}", std::max(0, user->getPower() - held.power), level->getMaxPower()));
    m_exp->setString(fmt::format("{}/{}", exp, level->getMaxExp()));
    // The exchange hands over the old duration and stores the new one, so the first call gets 0
    // and later ones 0.3 seconds.
    m_expBar->setPercent(float(exp) / float(level->getMaxExp()), std::exchange(s_expSeconds, kExpSeconds));
}

void UserInfoView::userDetailsCallBack() {
    UserDetail* detail = UserDetail::create();
    // Only the VIP request comes back here. The detail gets no popup delegate, so closing it does
    // not run onPopupClose and open it again.
    if (detail) detail->setDelegate(this);
    game()->openPopup(detail);
}

// The account popup opens on its VIP page.
void UserInfoView::willShowVipView(UserDetail*) {
    Account* account = Account::create(kAccountTypeRecharge, 0);
    if (!account) return;
    account->showInfo(kAccountTypeVip, 0);
    // This is what makes closing the account popup bring the detail back.
    account->setPopupDelegate(this);
    game()->openPopup(account);
}

// Only the VIP page reports here, by its close button or the back key; it leads back to where it came from.
void UserInfoView::onPopupClose(DPopup*) { userDetailsCallBack(); }
