#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace host {

class LocalServer;

// What `tarv` and `tarv-drive` can both be told.
struct LaunchOptions {
    std::string dataFolder;             // holds "game/" and "server/"
    std::string contentFolder;          // when empty, the build's own
    std::string serverUrl;              // when empty, a local server is started
    int width = 0, height = 0;          // pixels
    std::vector<std::string> platform;  // "KEY=VALUE": rows that replace those of "platform/config"

    void addTo(CLI::App& commandLine);
    // Points the game at its folders and its server. `serverTime` is where the clock of a started server begins.
    std::unique_ptr<LocalServer> apply(std::optional<std::int64_t> serverTime = {}) const;
};

}  // namespace host
