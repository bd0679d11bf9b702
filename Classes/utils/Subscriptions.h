#pragma once

#include "utils/Notification.h"

// Remembers what one target observes, so that all of it can end at once, as when a screen leaves the stage.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { clear(); }

    // A null source is ignored.
    template <class T, class Method>
    void add(Notification* source, std::string_view name, T* target, Method method) {
        add(source, name, Observer::handlerFor(target, std::move(method)));
    }
    void add(Notification* source, std::string_view name, Observer::Handler handler);
    void clear();

private:
    struct Entry {
        WeakRef<Notification> source;
        WeakRef<engine::Object> target;
        std::string name;
    };

    std::vector<Entry> m_entries;
};
