/*
 * Unfolds and folds the home screen's tool bar and keeps its two mail badges current. The flag
 * m_open is the one state: showNav sets it, switches the watcher for outside touches and starts
 * the animation toward it. The bar's toggle item opens it; a touch beyond m_pNavRect makes the
 * watcher post kHomeMenuNav, which arrives here as hideNav. Mail events refresh both badges, and
 * the fold decides by scale which of them can be seen.
 */
#include "scenes/game/home/HomeSet.h"

#include "engine/action/Actions.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/mail/MailEvents.h"
#include "model/mail/MailModel.h"
#include "model/navigation/NavigationEvents.h"
#include "model/platform/PlatformModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/home/MenuTouchHelper.h"
#include "scenes/game/navigation/NavigateByTag.h"

using namespace engine;

namespace {

constexpr float kFoldSeconds = 0.18f, kQuickSeconds = 0.1f;

// Dropping the node's running actions first lets a fold that interrupts another start from the
// scale reached so far, without two scalings pulling against each other.
void runAfter(Node* node, float wait, Action* action) {
    node->stopAllActions();
    node->runAction(Sequence::create({DelayTime::create(wait), action}));
}

}  // namespace

bool HomeSet::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/homeSet")) return false;
    m_outsideTouch = MenuTouchHelper::create();
    m_pAnnounceMenuItem->setCallback({this, &HomeSet::showAnnounceCallBack});
    // The bar starts folded in place, with no animation.
    updateMenuDisplay(false);
    return true;
}

void HomeSet::bind(LayoutBinder& layout) {
    layout.member("m_pNavRect", m_pNavRect);
    layout.member("m_pMenuBg", m_pMenuBg);
    layout.member("m_pToggleMenuItem", m_pToggleMenuItem);
    layout.member("m_pSettingMenuItem", m_pSettingMenuItem);
    layout.member("m_pAnnounceMenuItem", m_pAnnounceMenuItem);
    layout.member("m_pMailMenuItem", m_pMailMenuItem);
    layout.member("m_pStrategyMenuItem", m_pStrategyMenuItem);
    layout.member("m_pNewRemindBg", m_pNewRemindBg);
    layout.member("m_pNewRemindLabel", m_pNewRemindLabel);
    layout.member("m_pNewMailBg", m_pNewMailBg);
    layout.member("m_pNewMailLabel", m_pNewMailLabel);
    layout.menu("menuCallback", {this, [](MenuItem* button) { navigateByTag(game(), button); }});
    layout.menu("toggleNav", &HomeSet::toggleNav);
}

void HomeSet::onEnter() {
    DLayer::onEnter();
    observe(globalEvents(), kHomeMenuNav, &HomeSet::hideNav);
    observe(models()->getMailModel(), kNewMailCountUpdate, &HomeSet::onUpdateNewMailCount);
    // One immediate refresh is enough, since both mail events lead to the same handler.
    observe(models()->getMailModel(), kNewMailCountSync, &HomeSet::onUpdateNewMailCount, Refresh::now);
    // onExit stops the watcher but leaves m_open as it was, so a bar that left the stage open is
    // watched again here.
    watchOutsideTouches(m_open);
}

void HomeSet::onExit() {
    watchOutsideTouches(false);
    DLayer::onExit();
}

void HomeSet::toggleNav() {
    // Both settings are read at each press, and either can hide the guide button. Calling showNav
    // directly leaves its visibility as it stands.
    m_pStrategyMenuItem->setVisible(configInt("DISABLE_QXV") == 0 &&
                                    !models()->getPlatformModel()->getConfig()->getStrategyHidden());
    showNav(!m_open);
}

void HomeSet::showAnnounceCallBack() {
    hideNav();
    game()->showAnnounce();
}

void HomeSet::showNav(bool open) {
    m_open = open;
    watchOutsideTouches(open);
    updateMenuDisplay(true);
}

// The bar's place in the world is known only on stage.
void HomeSet::watchOutsideTouches(bool watch) {
    m_outsideTouch->setRect(m_pNavRect->worldBoundingBox());
    m_outsideTouch->setEnabled(watch);
}

void HomeSet::updateMenuDisplay(bool animated) {
    const float unfolded = m_open ? 1 : 0, folded = 1 - unfolded;
    // The waits run in opposite orders: on opening, settings start after 0.01 s and mail after
    // 0.03 s; on closing, mail goes first and settings last. The remind badge scales against the
    // rest, so it shows only on the folded bar.
    const struct {
        Node* node;
        float scale, openingWait, closingWait;
    } parts[] = {
        {m_pSettingMenuItem, unfolded, 0.01f, 0.03f},  {m_pStrategyMenuItem, unfolded, 0.01f, 0.03f},
        {m_pAnnounceMenuItem, unfolded, 0.02f, 0.02f}, {m_pMailMenuItem, unfolded, 0.03f, 0.01f},
        {m_pNewMailBg, unfolded, 0.03f, 0.03f},        {m_pNewRemindBg, folded, 0.03f, 0.03f},
    };
    // The toggle item shrinks away as the bar opens, so it must not take presses until the bar
    // folds again.
    m_pToggleMenuItem->setEnabled(!m_open);
    if (!animated) {
        for (const auto& part : parts) part.node->setScale(part.scale);
        return m_pMenuBg->setScale(unfolded);
    }

    const Easing easing = m_open ? Easing::kBackOut : Easing::kBackIn;
    for (const auto& part : parts) {
        runAfter(part.node, m_open ? part.openingWait : part.closingWait,
                 Ease::create(ScaleTo::create(kFoldSeconds, part.scale), easing));
    }
    runAfter(m_pToggleMenuItem, 0.03f, Ease::create(ScaleTo::create(kQuickSeconds, folded), easing));
    // On closing, the background waits 0.03 s and narrows within 0.1 s, done at 0.13 s; its
    // vertical scale is always sent to 1, so the animated fold runs along the width.
    runAfter(m_pMenuBg, m_open ? 0 : 0.03f, ScaleTo::create(m_open ? kFoldSeconds : kQuickSeconds, unfolded, 1));
}

void HomeSet::onUpdateNewMailCount() {
    const unsigned count = models()->getMailModel()->getNewMailsNum();
    m_pNewMailBg->setVisible(count > 0);
    m_pNewMailLabel->setString(std::to_string(count));
    onUpdateNewRemainCount();
}

// The badge of the closed bar.
void HomeSet::onUpdateNewRemainCount() {
    const unsigned count = models()->getMailModel()->getNewMailsNum();
    m_pNewRemindBg->setVisible(count > 0);
    m_pNewRemindLabel->setString(std::to_string(count));
}
