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

// A view's hold on the record that it shows: `Watched<GiftInfo> m_gift{this};`
template <class Record>
class Watched {
public:
    explicit Watched(engine::Object* view) : m_view(view) {}

    // Lets the earlier record go, calls `update` now, and again whenever this record posts the event.
    template <class View>
    void watch(Record* record, std::string_view event, void (View::*update)()) {
        m_subscription.clear();
        m_record = record;
        auto* view = static_cast<View*>(m_view);
        m_subscription.add(record, event, view, update);
        (view->*update)();
    }

    void reset() {
        m_subscription.clear();
        m_record.reset();
    }

    Record* get() const { return m_record; }
    Record* operator->() const { return m_record; }
    operator Record*() const { return m_record; }

private:
    engine::Object* m_view;
    RefPtr<Record> m_record;
    Subscriptions m_subscription;
};
