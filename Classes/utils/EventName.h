#pragma once

#include <string_view>

// The name of an event, declared once, in the header of the feature that posts it:
//
//     inline const EventName kUpdateUseinfo{"update useinfo"};
//
// Builds with checks (all but release) log an error when a name that no feature declared is posted or observed, so
// that a misspelt name fails its test or scenario instead of silently reaching nobody. Scripts' names count too.
class EventName {
public:
    explicit EventName(std::string_view name);
    EventName(const EventName&) = delete;
    EventName& operator=(const EventName&) = delete;

    operator std::string_view() const { return m_name; }
    const char* c_str() const { return m_name.data(); }

private:
    std::string_view m_name;  // a literal, so it ends in a nul
};

// Whether some feature declared the name.
bool isDeclaredEvent(std::string_view name);
// Logs an error for a name that no feature declared, where the build checks them.
void checkEventName(std::string_view name);
