#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

// The engine's own notification centre: process-wide named events with an optional object.
class EventCenter : public Object {
public:
    static EventCenter* shared() { return singleton<EventCenter>(); }

    // A target listens to a name once; a second request is ignored.
    void addObserver(Callback<Object*> callback, std::string_view name);
    void removeObserver(Object* target, std::string_view name);
    void removeAllObservers(Object* target);
    void postNotification(std::string_view name, Object* object = nullptr);

private:
    struct Listener {
        std::string name;
        Callback<Object*> callback;
    };

    std::vector<Listener> m_listeners;
};

}  // namespace engine
