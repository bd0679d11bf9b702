#include "host/desktop/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "host/desktop/LocalServer.h"

namespace host {
namespace {

constexpr int kShortestSide = 160, kLongestSide = 8192;

std::string asFolder(const std::string& path) { return std::filesystem::absolute(path) / ""; }

}  // namespace

void LaunchOptions::addTo(CLI::App& commandLine) {
    auto readSize = [this](const std::string& size) {
        char rest;
        if (std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
            std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
            throw CLI::ValidationError("--size", fmt::format("expects WxH, such as 640x960, with sides from {} to {}",
                                                             kShortestSide, kLongestSide));
        }
    };
    commandLine.add_option("--data", dataFolder, "Where the game and the local server keep their files")
        ->type_name("DIR");
    commandLine.add_option("--content", contentFolder, "Packed content, in place of the build's own")
        ->type_name("")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option_function<std::string>("--size", readSize, "The screen's size in pixels")->type_name("WxH");
    commandLine.add_option("--server", serverUrl, "A running server, in place of starting one")->type_name("URL");
}

std::unique_ptr<LocalServer> LaunchOptions::apply(std::optional<std::int64_t> serverTime) const {
    std::string content = asFolder(contentFolder.empty() ? engine::executableFolder() + "../content" : contentFolder);
    std::string data = asFolder(dataFolder);
    std::filesystem::create_directories(data + "server");
    engine::FileUtils::shared().setContentRoot(content);
    engine::FileUtils::shared().setWritablePath(data + "game/");
    if (!serverUrl.empty()) return std::make_unique<LocalServer>(serverUrl);
    return std::make_unique<LocalServer>(LocalServer::Options{data + "server/", content, serverTime});
}

}  // namespace host
