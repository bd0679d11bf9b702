/*
 * Records registrations so that clear can undo them.
 */
#include "utils/Subscriptions.h"

void Subscriptions::add(Notification* source, std::string_view name, Observer::Handler handler) {
    // Read before the handler is moved away.
    engine::Object* target = handler.target();
    // A refused duplicate is not recorded, so clear leaves the earlier registration alone.
    if (source && source->addObserver(std::move(handler), name))
        m_entries.push_back({source, target, std::string(name)});
}

void Subscriptions::clear() {
    for (const Entry& entry : std::exchange(m_entries, {})) {
        if (entry.source) entry.source->removeObserver(entry.target, entry.name);
    }
}
