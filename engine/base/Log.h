#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// An error is a fault in the program or its content, and fails any test that does not expect it. A warning is something
// that the outside world may do, such as a refused connection.
enum class LogLevel { kInfo, kWarning, kError };

// Called from any thread, one call at a time.
using LogSink = std::function<void(LogLevel, const std::string& line)>;

// Returns the sink it replaces. The first one writes to standard error.
LogSink setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view message, std::source_location where = std::source_location::current());

// A checked format string together with the place that it was written at.
template <class... Args>
struct LogFormat {
    template <class Text>
    consteval LogFormat(const Text& text, std::source_location where = std::source_location::current())
        : text(text), where(where) {}

    fmt::format_string<Args...> text;
    std::source_location where;
};

template <class... Args>
void logInfo(LogFormat<std::type_identity_t<Args>...> format, Args&&... args) {
    writeLog(LogLevel::kInfo, fmt::vformat(format.text, fmt::make_format_args(args...)), format.where);
}

template <class... Args>
void logWarning(LogFormat<std::type_identity_t<Args>...> format, Args&&... args) {
    writeLog(LogLevel::kWarning, fmt::vformat(format.text, fmt::make_format_args(args...)), format.where);
}

template <class... Args>
void logError(LogFormat<std::type_identity_t<Args>...> format, Args&&... args) {
    writeLog(LogLevel::kError, fmt::vformat(format.text, fmt::make_format_args(args...)), format.where);
}

}  // namespace engine
