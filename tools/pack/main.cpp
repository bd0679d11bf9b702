/*
 * Command line of the packer. Defaults go into the options first, CLI11 overwrites them from the
 * arguments, and packContent() does the work. The exit code is 0 only if it returns true; false or
 * a standard exception gives 1.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "engine/base/Files.h"
#include "tools/pack/BuildJobs.h"
#include "tools/pack/Packer.h"

namespace {

std::string userCacheFolder() {
    // An empty variable counts as unset; without HOME the cache goes below the current folder.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return std::string(cache) + "/tarv-pack";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.cache/tarv-pack";
}

}  // namespace

// hardware_concurrency() may return 0, so the fallback is raised to one job.
int main(int argc, char** argv) {
    // As many recipes at once as the build runs jobs, or one for each core.
    pack::Options options{"", "", userCacheFolder(), engine::executableFolder() + "../server",
                          pack::buildJobs().value_or(std::max(1u, std::thread::hardware_concurrency()))};
    CLI::App app("Turns the content sources into the files that the game reads.", "tarv-pack");
    app.add_option("content", options.contentFolder, "Folder with one folder for each feature")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("output", options.outputFolder, "Folder to write")->required();
    app.add_option("--cache", options.cacheFolder, "Where rendered recipes are kept")->capture_default_str();
    app.add_option("--server-scripts", options.serverScripts, "The local server's scripts")->capture_default_str();
    app.add_option("-j,--jobs", options.jobs, "Recipes rendered at once (by default the build's jobs)")
        ->check(CLI::Range(1, 256));
    // Returns from main by itself on --help or bad arguments, so nothing is packed then.
    CLI11_PARSE(app, argc, argv);

    try {
        return pack::packContent(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
