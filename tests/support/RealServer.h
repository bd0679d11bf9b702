#pragma once

#include <optional>

#include "host/desktop/LocalServer.h"
#include "tests/support/Network.h"

namespace test {

// A tarv-server of this test's own, which the game's client talks to. Its clock stands at kStartTime. The test fails
// when the server met an unknown request or a script error.
class RealServer {
public:
    RealServer();
    ~RealServer();

    // Logs in and applies System_init. The default player is well equipped; most other names start at level 1.
    void login(const std::string& account = "Warden");
    // Sends a request with auto-save on, and gives its reply after the models have seen it; null if the transfer fails.
    JsonDocument request(const std::string& service, const std::string& method, const std::string& args = "{}",
                         bool battle = false);
    // See docs/server.md.
    JsonDocument control(const std::string& name, const std::string& args = "{}");
    // Moves the server's clock and the game's.
    void advance(double seconds);
    // Stops the server and starts it again on the same data.
    void restart();
    // Where it listens, for a client other than the game's.
    std::string url() const { return m_process->url(); }

private:
    std::optional<host::LocalServer> m_process;
};

}  // namespace test
