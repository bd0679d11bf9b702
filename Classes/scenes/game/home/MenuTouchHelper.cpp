/*
 * Joins the touch dispatcher only while enabled and turns the first touch outside the rectangle
 * into a global event.
 */
#include "scenes/game/home/MenuTouchHelper.h"

#include "components/TouchPriority.h"
#include "engine/input/TouchDispatcher.h"
#include "model/navigation/NavigationEvents.h"
#include "utils/Notification.h"

void MenuTouchHelper::setEnabled(bool enabled) {
    // Asking for the current state changes nothing, so the helper is neither added nor removed
    // twice.
    if (std::exchange(m_enabled, enabled) == enabled) return;
    auto* dispatcher = engine::TouchDispatcher::shared();
    enabled ? dispatcher->addTargetedDelegate(this, kTouchPriorityHomeMenu, false) : dispatcher->removeDelegate(this);
}

bool MenuTouchHelper::ccTouchBegan(engine::Touch* touch) {
    if (m_rect.containsPoint(touch->getLocation())) return false;
    // Switched off before posting, so one enabling gives one event at most.
    setEnabled(false);
    globalEvents()->postNotification(kHomeMenuNav);
    return false;
}
