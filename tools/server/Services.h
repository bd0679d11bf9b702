#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct lua_State;

namespace server {

struct Options {
    std::string dataFolder, contentFolder, scriptFolder;
    // Packed content of a newer resource version to offer; empty for none.
    std::string resourceFolder;
    // Stops the clock there; only the controls move it then.
    std::optional<std::int64_t> time;
    std::optional<unsigned> seed;
};

struct Request {
    std::string method, path, cookie, body;
    std::multimap<std::string, std::string> query;
};

struct Response {
    int status = 500;
    std::string body, type = "text/plain", cookie;
    bool drop = false;  // break the connection instead of answering
};

// The Lua side of the server, which answers one request at a time.
class Services {
public:
    // Throws std::runtime_error when the scripts or the saved state cannot be loaded.
    explicit Services(const Options& options);

    Response answer(const Request& request);

private:
    std::unique_ptr<lua_State, void (*)(lua_State*)> m_state;
    int m_answer = 0;
    std::mutex m_mutex;
};

}  // namespace server
