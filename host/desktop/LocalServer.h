#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Json {
class Value;
}

namespace host {

// A tarv-server, to which this process's transfers go in place of the address that the sample content names.
// Everything here throws std::runtime_error, with a text for the user, when the server does not play along.
class LocalServer {
public:
    struct Options {
        std::string dataFolder, contentFolder;
        // Where its clock starts, with a fixed seed; otherwise it follows the real time.
        std::optional<std::int64_t> time;
    };

    // Starts one on a free port. It ends with this object, or with this process.
    explicit LocalServer(const Options& options);
    // Uses one that is running, such as "http://127.0.0.1:8642".
    explicit LocalServer(const std::string& url) { route(url); }
    ~LocalServer() { stop(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool isOwn() const { return m_process > 0; }
    // Such as "http://127.0.0.1:40123", for another process of the game.
    std::string url() const { return "http://" + m_address; }
    void advance(double seconds) const;
    // POSTs the arguments to /control/NAME, or GETs it when they are null.
    Json::Value control(const std::string& name, const Json::Value& arguments) const;

private:
    void route(const std::string& url);
    void stop();

    std::string m_address;
    pid_t m_process = 0;
};

}  // namespace host
