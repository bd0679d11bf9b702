/*
 * The capturing sink appends under a mutex that readers share, and the replaced sink returns once,
 * at the first stop or at destruction.
 */
#include "tests/support/CapturedLog.h"

namespace test {

CapturedLog::CapturedLog(engine::LogLevel level) : m_level(level) {
    m_inner = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
        if (level != m_level) {
            if (m_inner) m_inner(level, line);
            return;
        }
        std::lock_guard lock(m_mutex);
        m_text += line + '\n';
    });
}

CapturedLog::~CapturedLog() { stop(); }

std::string CapturedLog::text() const {
    std::lock_guard lock(m_mutex);
    return m_text;
}

std::string CapturedLog::stop() {
    // The flag makes a second stop leave a sink set since then alone.
    if (std::exchange(m_capturing, false)) engine::setLogSink(m_inner);
    return text();
}

}  // namespace test
