#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

enum class PluginKind { kAds = 1, kAnalytics = 2, kPayment = 3, kShare = 4, kUser = 5 };

using PluginInfo = std::map<std::string, std::string>;
using PluginValue = std::variant<std::monostate, bool, int, float, std::string, PluginInfo>;
using PluginParams = std::vector<PluginValue>;

// A platform's service, carried by the app and unknown to the game but for its name. Main thread only, listeners too.
class Plugin : public Object {
public:
    // Its keys and settings, before any other call.
    virtual void configure(const PluginInfo&) {}
    // Whatever its kind's interface does not cover. A function that it lacks does nothing and gives no value.
    virtual PluginValue call(const std::string& /*function*/, const PluginParams& = {}) { return {}; }

    // False and empty when the function gives anything else.
    bool callBool(const std::string& function, const PluginParams& params = {});
    std::string callString(const std::string& function, const PluginParams& params = {});
};

// A plug-in that reports results; it holds its listener.
template <class Listener>
class ReportingPlugin : public Plugin {
public:
    void setListener(Listener* listener) { m_listener = listener; }

protected:
    RefPtr<Listener> m_listener;
};

}  // namespace engine
