/*
 * Sends engine log lines to the log file and the terminal by level, and can turn the process's
 * whole standard error towards the log and back.
 */
#include "host/desktop/app/Logging.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace host {

Logging::Logging(const std::string& file) {
    // A copy of the terminal's descriptor, which stays usable while quieten points standard error
    // at the log.
    m_terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    m_log = open(file.empty() ? "/dev/null" : file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (m_log < 0) throw std::runtime_error("Cannot write the log " + file);
    m_earlier = engine::setLogSink([this, logs = !file.empty()](engine::LogLevel level, const std::string& line) {
        if (logs) write(m_log, line);
        if (level != engine::LogLevel::kInfo) write(m_terminal, line);
    });
}

Logging::~Logging() {
    // The sink writes to both descriptors through `this`, so it goes before they are closed.
    engine::setLogSink(m_earlier);
    speakUp();
    close(m_log);
    close(m_terminal);
}

void Logging::quieten() { dup2(m_log, STDERR_FILENO); }

void Logging::speakUp() { dup2(m_terminal, STDERR_FILENO); }

void Logging::write(int descriptor, const std::string& line) const {
    const std::string text = line + '\n';
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t wrote = ::write(descriptor, text.data() + written, text.size() - written);
        if (wrote <= 0) return;
        written += wrote;
    }
}

}  // namespace host
