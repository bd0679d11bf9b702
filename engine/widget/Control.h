/*
 * Declares a control that combines three flags into one state and reports touches to a list of
 * targets, each with its own event mask. The flags change through one private method, which calls
 * the virtual stateChanged when a value really differs, so a derived widget can redraw itself
 * there. The touch handlers drive the highlight and send the events.
 */
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

// Bits of an event mask.
enum ControlEvent : unsigned {
    kControlEventTouchDown = 1,
    kControlEventTouchDragInside = 2,
    kControlEventTouchDragOutside = 4,
    kControlEventTouchDragEnter = 8,
    kControlEventTouchDragExit = 16,
    kControlEventTouchUpInside = 32,
    kControlEventTouchUpOutside = 64,
    kControlEventTouchCancel = 128,
    kControlEventValueChanged = 256,
};

enum ControlState : unsigned {
    kControlStateNormal = 1,
    kControlStateHighlighted = 2,
    kControlStateDisabled = 4,
    kControlStateSelected = 8,
};

class Control;

// Takes the control and the event, or nothing.
using ControlCallback = Callback<Control*, unsigned>;

// A widget that reports what a finger does on it as events.
class Control : public Layer {
public:
    Control();

    void addTarget(ControlCallback callback, unsigned events = kControlEventTouchUpInside);
    void removeTarget(const Object* target);
    void sendActionsForControlEvents(unsigned events);

    // Gives a single state even when several flags are set: disabled outranks highlighted, which
    // outranks selected.
    ControlState getState() const;
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    bool isHighlighted() const { return m_highlighted; }
    // Disabling during a touch does not forget the touch, but no more of its events are sent, and
    // the highlight stays until the touch ends.
    void setEnabled(bool enabled) { change(m_enabled, enabled); }
    void setSelected(bool selected) { change(m_selected, selected); }
    void setHighlighted(bool highlighted) { change(m_highlighted, highlighted); }
    // A finger is down that began on the control.
    bool isPushed() const { return m_touch && m_touch->isDown(); }

    bool hasVisibleParents() const { return !getParent() || getParent()->isVisibleInTree(); }
    // In the control's space.
    Point getTouchLocation(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }
    bool isTouchInside(Touch* touch) const { return containsWorldPoint(touch->getLocation()); }

    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    // Called after the flag has its new value. It is not told which flag changed, so an override
    // must read the state itself.
    virtual void stateChanged() {}

private:
    struct Target {
        ControlCallback callback;
        // Several bits may be joined; the callback then runs once for each event sent that is
        // among them.
        unsigned events;
    };

    void change(bool& flag, bool value);
    void letGo(unsigned event);

    std::vector<Target> m_targets;
    RefPtr<Touch> m_touch;
    bool m_enabled = true, m_selected = false, m_highlighted = false;
};

}  // namespace engine
