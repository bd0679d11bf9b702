/*
 * Keeps one list of listeners in the order they were added and finds them by walking it. Listeners
 * whose target reads as null are swept out when the next one is added, not when the target dies.
 */
#include "engine/base/EventCenter.h"

namespace engine {

void EventCenter::addObserver(Callback<Object*> callback, std::string_view name) {
    removeAllObservers(nullptr);  // those whose target has died
    for (const Listener& listener : m_listeners) {
        if (listener.callback.target() == callback.target() && listener.name == name) return;
    }
    m_listeners.push_back({std::string(name), std::move(callback)});
}

void EventCenter::removeObserver(Object* target, std::string_view name) {
    std::erase_if(m_listeners,
                  [&](const Listener& each) { return each.callback.target() == target && each.name == name; });
}

void EventCenter::removeAllObservers(Object* target) {
    std::erase_if(m_listeners, [&](const Listener& each) { return each.callback.target() == target; });
}

void EventCenter::postNotification(std::string_view name, Object* object) {
    // Calls go to copies, because a callback may add or remove observers and so invalidate an
    // iterator over the list. A listener removed during the round is therefore still called.
    std::vector<Callback<Object*>> matched;
    for (const Listener& listener : m_listeners) {
        if (listener.name == name) matched.push_back(listener.callback);
    }
    for (const auto& callback : matched) callback(object);
}

}  // namespace engine
