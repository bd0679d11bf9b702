#pragma once

#include "utils/Subscriptions.h"

// Lets a screen or popup listen to events without ever unsubscribing: whatever it observes ends when it leaves the
// stage, so `onEnter` is the place to start.
class Observing {
public:
    virtual ~Observing() = default;

    // `observe(globalEvents(), "popup cleared", &Home::refresh)`; see Observer for what the method may take.
    template <class T, class Result, class... Params>
    void observe(Notification* source, std::string_view name, Result (T::*method)(Params...)) {
        m_subscriptions.add(source, name, dynamic_cast<T*>(this), method);
    }
    template <class Function>
    void observe(Notification* source, std::string_view name, Function function) {
        m_subscriptions.add(source, name, dynamic_cast<engine::Object*>(this), std::move(function));
    }

protected:
    void stopObserving() { m_subscriptions.clear(); }

private:
    Subscriptions m_subscriptions;
};
