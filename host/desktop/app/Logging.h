#pragma once

#include <string>

#include "engine/base/Log.h"

namespace host {

// What the desktop game prints: on the terminal only what a user can act on, errors and warnings; in the log file,
// when one is asked for, everything, the libraries' own chatter included.
class Logging {
public:
    // Without a file there is no log.
    explicit Logging(const std::string& file);
    ~Logging();
    Logging(const Logging&) = delete;
    Logging& operator=(const Logging&) = delete;

    // Until `speakUp`, whatever the process writes to its standard error goes to the log instead: the libraries that
    // look for a display and a sound device write there at length, and so does the local server.
    void quieten();
    void speakUp();

private:
    void write(int descriptor, const std::string& line) const;

    int m_terminal = -1, m_log = -1;
    engine::LogSink m_earlier;
};

}  // namespace host
