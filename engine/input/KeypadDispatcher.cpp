/*
 * Keeps the delegates in a list and calls one method on each, walking a copy so that a delegate
 * may add or remove delegates while it is told of a key.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

bool KeypadDispatcher::contains(const KeypadDelegate* delegate) const {
    return std::ranges::find(m_entries, delegate, &Entry::delegate) != m_entries.end();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && !contains(delegate)) m_entries.push_back({delegate, dynamic_cast<Object*>(delegate)});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto found = std::ranges::find(m_entries, delegate, &Entry::delegate);
    if (found == m_entries.end()) return;
    // Taken out first, so that the last reference goes only once the list is whole again, in case
    // the delegate's destructor calls back in here.
    RefPtr<Object> held = std::move(found->held);
    m_entries.erase(found);
}

void KeypadDispatcher::dispatch(void (KeypadDelegate::*key)()) {
    for (const Entry& entry : std::vector(m_entries)) {
        // The copy can be out of date: a delegate that an earlier one has just removed is skipped.
        if (contains(entry.delegate)) (entry.delegate->*key)();
    }
}

}  // namespace engine
