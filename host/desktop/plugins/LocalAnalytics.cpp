/*
 * Writes each report as one line: the function's name, then its parameters with a space before
 * each. Reports outside a session are dropped.
 */
#include "host/desktop/plugins/LocalAnalytics.h"

#include <fmt/ranges.h>

#include "engine/base/FileUtils.h"

namespace host {
namespace {

struct Describe {
    std::string operator()(std::monostate) const { return "-"; }
    // The monostate overload wins over this template, so an empty value never reaches the
    // formatter.
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

void LocalAnalytics::startSession(const std::string&) {
    m_log.open(engine::FileUtils::shared().getWritablePath() + "analytics.log");
}

engine::PluginValue LocalAnalytics::call(const std::string& function, const engine::PluginParams& params) {
    if (!m_log.is_open()) return {};
    m_log << function;
    for (const engine::PluginValue& param : params) m_log << ' ' << std::visit(Describe(), param);
    // The flush puts each line in the file at once.
    m_log << std::endl;
    return {};
}

}  // namespace host
