/*
 * Formats a message into one line and hands it to the current sink. Only errors carry the file,
 * line and function they came from. The line is built before the lock is taken, so the mutex
 * covers just the sink's replacement and its calls.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Recursive, so that a sink which itself logs does not deadlock on its own thread.
std::recursive_mutex sinkMutex;

LogSink& currentSink() {
    // Never destroyed, so logging still works while other statics are torn down.
    static auto& sink = *new LogSink([](LogLevel, const std::string& line) { fmt::print(stderr, "{}\n", line); });
    return sink;
}

// "bool Model::init()" gives "Model::init".
std::string_view functionName(std::string_view signature) {
    signature = signature.substr(0, signature.find('('));
    // Without a space `rfind` gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    return signature.substr(signature.rfind(' ') + 1);
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink(), std::move(sink));
}

void writeLog(LogLevel level, std::string_view message, std::source_location where) {
    std::string line;
    if (level == LogLevel::kError) {
        std::string_view file = where.file_name();
        line = fmt::format("error: {} ({}:{}, {})", message, file.substr(file.rfind('/') + 1), where.line(),
                           functionName(where.function_name()));
    } else {
        line = fmt::format("{}{}", level == LogLevel::kWarning ? "warning: " : "", message);
    }
    std::lock_guard lock(sinkMutex);
    // An empty sink silences the log.
    if (currentSink()) currentSink()(level, line);
}

}  // namespace engine
