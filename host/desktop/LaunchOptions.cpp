/*
 * Turns command-line words into the folders, the screen size and the server that a game runs with.
 * addTo binds the options to this object's members, so the object must outlive the parsing; apply
 * then reads those members. apply checks the content and claims the data folder before it points
 * the file system at either, then lays the platform settings on top and comes to the server last,
 * whose handle it returns. A failure at an earlier step therefore leaves no server running.
 */
#include "host/desktop/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "host/desktop/DataFolder.h"
#include "host/desktop/LocalServer.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"
#include "utils/TableRow.h"

namespace host {
namespace {

constexpr int kShortestSide = 160, kLongestSide = 8192;

// The empty last part adds one closing slash, on which the joins below rely: "data" in /home/u
// gives "/home/u/data/", and "data/" gives the same.
std::string asFolder(const std::string& path) { return std::filesystem::absolute(path) / ""; }

// Puts a changed copy of the platform's configuration ahead of the content's; of two rows with one key the later holds.
void overlayPlatform(const std::vector<std::string>& settings, const std::string& folder) {
    const std::string table = "platform/config";
    std::string text = "key\tvalue\r\n";
    for (const TableRow& row : readTable(table)) text += row.text(0) + '\t' + row.text(1) + "\r\n";
    // Only the first '=' becomes the tab, so "a=b=c" gives the key "a" with the value "b=c". The
    // check in addTo turns away a setting without one, for which replace would throw.
    for (std::string setting : settings) text += setting.replace(setting.find('='), 1, "\t") + "\r\n";
    const std::string file = folder + table + ".txt" + kEncryptedExtension;
    engine::removeTemporaryCopies(file);
    if (!engine::writeFileAtomically(file, EncodeAES(build::kTableKey, text))) {
        throw std::runtime_error("Cannot write to " + folder);
    }
    std::vector<std::string> paths = engine::FileUtils::shared().getSearchPaths();
    paths.insert(paths.begin(), folder);
    engine::FileUtils::shared().setSearchPaths(std::move(paths));
}

}  // namespace

void LaunchOptions::addTo(CLI::App& commandLine) {
    auto readSize = [this](const std::string& size) {
        char rest;
        // The count must be exactly two: "640x960p" also fills `rest` and gives three, "640" gives
        // one. Five digits at most keep the numbers far from overflow.
        if (std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
            std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
            throw CLI::ValidationError("--size", fmt::format("expects WxH, such as 640x960, with sides from {} to {}",
                                                             kShortestSide, kLongestSide));
        }
    };
    commandLine
        .add_option("--data", dataFolder, "Where the game and the local server keep their files; one game at a time")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option("--content", contentFolder, "Packed content, in place of the build's own")->type_name("DIR");
    // The default here is help text: without --size, width and height stay 0.
    commandLine.add_option_function<std::string>("--size", readSize, "The screen's size in pixels")
        ->type_name("WxH")
        ->default_str("640x960");
    commandLine.add_option("--platform", platform, "A platform setting; user=LocalAccount logs in with accounts")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(
            [](const std::string& setting) { return setting.find('=') == setting.npos ? "expects KEY=VALUE" : ""; });
    commandLine.add_option("--server", serverUrl, "A running server, in place of starting one")->type_name("URL");
}

std::unique_ptr<LocalServer> LaunchOptions::apply(std::optional<std::int64_t> serverTime) const {
    std::string content = asFolder(contentFolder.empty() ? engine::executableFolder() + "../content" : contentFolder);
    requirePackedContent(content);
    std::string data = asFolder(dataFolder);
    claimDataFolder(data);
    engine::FileUtils::shared().setContentRoot(content);
    engine::FileUtils::shared().setWritablePath(data + "game/");
    if (!platform.empty()) overlayPlatform(platform, data + "overlay/");
    if (!serverUrl.empty()) return std::make_unique<LocalServer>(serverUrl);
    return std::make_unique<LocalServer>(LocalServer::Options{data + "server/", content, serverTime});
}

}  // namespace host
