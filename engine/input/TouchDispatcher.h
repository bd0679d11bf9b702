#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

namespace engine {

// Offers each new touch to its delegates: lower priorities first, and the latest first among equals. A delegate is held
// while it is called; one that is removed, or dies, hears no more of its touches.
class TouchDispatcher : public Object {
public:
    static TouchDispatcher* shared() { return singleton<TouchDispatcher>(); }

    // A touch that a swallowing delegate claims goes no further. Adding a delegate again replaces its entry.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    // In the order in which they are offered a touch.
    std::vector<TouchDelegate*> swallowingDelegates() const;

    // The platform's side; `id` tells fingers apart. Events of a finger that is not down are ignored.
    void touchBegan(int id, Point location);
    void touchMoved(int id, Point location);
    void touchEnded(int id, Point location) { finish(id, location, &TouchDelegate::ccTouchEnded); }
    void touchCancelled(int id, Point location) { finish(id, location, &TouchDelegate::ccTouchCancelled); }
    void cancelAllTouches();
    // Offers a turn of the wheel to the delegates in the order of a touch, until one takes it. While a finger is down
    // the wheel is ignored, so that it never fights a drag.
    void wheel(Point location, Point distance);

private:
    struct Handler {
        WeakRef<TouchDelegate> delegate;
        int priority;
        bool swallows;
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;
    struct Finger {
        RefPtr<Touch> touch;
        Handlers claimants;
    };
    using Phase = void (TouchDelegate::*)(Touch*);

    static void deliver(Finger finger, Point location, Phase phase);
    void finish(int id, Point location, Phase phase);

    Handlers m_handlers;
    std::map<int, Finger> m_fingers;
};

}  // namespace engine
