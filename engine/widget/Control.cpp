/*
 * Turns touches into control events and a highlight. A touch that begins inside is kept in m_touch
 * and followed as it moves; its end, its cancelling or the control's exit goes through letGo,
 * which forgets it.
 */
#include "engine/widget/Control.h"

namespace engine {

Control::Control() {
    ignoreAnchorPointForPosition(false);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Control::addTarget(ControlCallback callback, unsigned events) {
    m_targets.push_back({std::move(callback), events});
}

void Control::removeTarget(const Object* target) {
    std::erase_if(m_targets, [target](const Target& entry) { return entry.callback.target() == target; });
}

void Control::sendActionsForControlEvents(unsigned events) {
    // A callback may drop the last other reference to the control, so it is held until the loops
    // end.
    RefPtr<Control> held = this;
    // Events go out in ascending order of their bits: mask 3 sends 1, then 2.
    for (unsigned event = kControlEventTouchDown; event <= kControlEventValueChanged; event *= 2) {
        if (!(events & event)) continue;
        // The copy lets a callback add or remove targets without disturbing this loop.
        for (const Target& target : std::vector(m_targets)) {
            if (target.events & event) target.callback(this, event);
        }
    }
}

ControlState Control::getState() const {
    if (!m_enabled) return kControlStateDisabled;
    if (m_highlighted) return kControlStateHighlighted;
    return m_selected ? kControlStateSelected : kControlStateNormal;
}

void Control::change(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) stateChanged();
}

bool Control::ccTouchBegan(Touch* touch) {
    if (isPushed() || !m_enabled || !isVisibleInTree() || !isTouchInside(touch)) return false;
    m_touch = touch;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void Control::ccTouchMoved(Touch* touch) {
    if (touch != m_touch || !m_enabled) return;
    // The highlight still tells where the touch was last, so it must be compared before
    // setHighlighted overwrites it.
    const bool inside = isTouchInside(touch), crossed = inside != m_highlighted;
    setHighlighted(inside);
    if (inside) {
        sendActionsForControlEvents(crossed ? kControlEventTouchDragEnter : kControlEventTouchDragInside);
    } else {
        sendActionsForControlEvents(crossed ? kControlEventTouchDragExit : kControlEventTouchDragOutside);
    }
}

void Control::ccTouchEnded(Touch* touch) {
    letGo(isTouchInside(touch) ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void Control::ccTouchCancelled(Touch*) { letGo(kControlEventTouchCancel); }

void Control::onExit() {
    // Mask 0 matches no event, so the highlight is lifted without telling the targets.
    letGo(0);
    Layer::onExit();
}

void Control::letGo(unsigned event) {
    // Clearing the touch first means that a callback which takes the control off stage, and so
    // comes back here through onExit, finds nothing left to do.
    if (!std::exchange(m_touch, nullptr)) return;
    setHighlighted(false);
    if (m_enabled) sendActionsForControlEvents(event);
}

}  // namespace engine
