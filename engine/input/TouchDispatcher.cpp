/*
 * Keeps the delegates sorted by priority and, for each finger that is down, the handlers that
 * claimed its touch. A new touch walks the delegates until a swallowing one claims it; moves and
 * ends go to the claimants alone. Both lists share their handlers, so clearing a handler's weak
 * reference silences the delegate in both. Loops run over copies, because a delegate may change
 * the lists while it is called.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    removeDelegate(delegate);
    // The first entry that is not lower: among priorities -1, 0, 0, 5 a new 0 goes to index 1,
    // ahead of its equals.
    auto place = std::ranges::find_if(m_handlers, [&](const auto& handler) { return handler->priority >= priority; });
    m_handlers.insert(place, std::make_shared<Handler>(Handler{delegate, priority, swallows}));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    std::erase_if(m_handlers, [&](const auto& handler) {
        // Erasing the entry is not enough, as a finger that is down may still list this handler
        // among its claimants.
        if (handler->delegate == delegate) handler->delegate.reset();
        return !handler->delegate;
    });
}

std::vector<TouchDelegate*> TouchDispatcher::swallowingDelegates() const {
    std::vector<TouchDelegate*> delegates;
    for (const auto& handler : m_handlers) {
        if (handler->swallows && handler->delegate) delegates.push_back(handler->delegate);
    }
    return delegates;
}

void TouchDispatcher::touchBegan(int id, Point location) {
    touchCancelled(id, location);  // in case the platform lost the end of this finger's last touch
    auto touch = RefPtr<Touch>::adopt(new Touch(id, location));
    m_fingers[id].touch = touch;
    for (const auto& handler : Handlers(m_handlers)) {
        if (!handler->delegate) continue;
        RefPtr<Object> held = handler->delegate.hold();
        const bool claimed = handler->delegate->ccTouchBegan(touch);
        // The delegate may have ended this very touch from within the call. Its finger has then
        // left the map, and m_fingers[id] below would bring it back without a touch.
        if (!touch->isDown()) return;
        if (!claimed) continue;
        m_fingers[id].claimants.push_back(handler);
        if (handler->swallows) return;
    }
}

void TouchDispatcher::wheel(Point location, Point distance) {
    if (!m_fingers.empty()) return;
    for (const auto& handler : Handlers(m_handlers)) {
        if (!handler->delegate) continue;
        RefPtr<Object> held = handler->delegate.hold();
        if (handler->delegate->ccWheel(location, distance)) return;
    }
}

void TouchDispatcher::touchMoved(int id, Point location) {
    auto found = m_fingers.find(id);
    if (found != m_fingers.end()) deliver(found->second, location, &TouchDelegate::ccTouchMoved);
}

void TouchDispatcher::finish(int id, Point location, Phase phase) {
    // Taken out of the map before any delegate hears of it, so that a call from a delegate finds
    // the finger already gone. This also lets cancelAllTouches() come to an end.
    auto entry = m_fingers.extract(id);
    if (!entry) return;
    entry.mapped().touch->m_down = false;
    deliver(std::move(entry.mapped()), location, phase);
}

void TouchDispatcher::cancelAllTouches() {
    while (!m_fingers.empty()) {
        const Touch* touch = m_fingers.begin()->second.touch;
        touchCancelled(touch->getID(), touch->getLocation());
    }
}

// The finger comes by value, which keeps the touch and its claimants alive when a delegate ends
// the touch during the loop.
void TouchDispatcher::deliver(Finger finger, Point location, Phase phase) {
    finger.touch->m_previous = std::exchange(finger.touch->m_location, location);
    for (const auto& handler : finger.claimants) {
        RefPtr<Object> held = handler->delegate.hold();
        if (TouchDelegate* delegate = handler->delegate) (delegate->*phase)(finger.touch);
    }
}

}  // namespace engine
