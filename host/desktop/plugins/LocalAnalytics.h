#pragma once

#include <fstream>

#include "engine/plugin/PluginKinds.h"

namespace host {

// Stands in for an analytics service: the reports of one run become the lines of "analytics.log" in the game's folder.
class LocalAnalytics : public engine::AnalyticsPlugin {
public:
    void startSession(const std::string& appKey) override;
    void stopSession() override { m_log.close(); }
    engine::PluginValue call(const std::string& function, const engine::PluginParams& params) override;

    void logError(const std::string& name, const std::string& message) override { call("error", {name, message}); }
    void logEvent(const std::string& name, const engine::PluginInfo& info) override { call("event", {name, info}); }
    void beginTimedEvent(const std::string& name) override { call("begin", {name}); }
    void endTimedEvent(const std::string& name) override { call("end", {name}); }

private:
    std::ofstream m_log;
};

}  // namespace host
