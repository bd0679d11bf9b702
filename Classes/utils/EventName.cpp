/*
 * Keeps one set of event names, which each EventName joins when it is constructed.
 */
#include "utils/EventName.h"

#include <set>
#include <string>

#include "utils/Core.h"

namespace {

// Filled while the library loads, before anything posts.
std::set<std::string, std::less<>>& declaredNames() {
    // Made on first use, so it is ready whichever global is constructed first, and never freed, so
    // it outlasts them.
    static auto& names = *new std::set<std::string, std::less<>>;
    return names;
}

}  // namespace

EventName::EventName(std::string_view name) : m_name(name) { declaredNames().emplace(name); }

bool isDeclaredEvent(std::string_view name) { return declaredNames().contains(name); }

void checkEventName([[maybe_unused]] std::string_view name) {
#ifndef NDEBUG
    if (!isDeclaredEvent(name)) logError("event \"{}\" is declared by no feature", name);
#endif
}
