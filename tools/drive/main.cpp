/*
 * Plays one scenario in one session and tells the outcome by the exit status. A failure during
 * play is caught in `play`, while the session still lives, so that the nodes on show can be
 * printed; a session that fails to start is caught in `main`.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/drive/Inspect.h"
#include "tools/drive/Scenario.h"

namespace {

bool play(drive::Session& session, const std::string& file) {
    try {
        drive::Scenario(session).playFile(file);
        return true;
    } catch (const std::runtime_error& error) {
        // Puts the scenario's own output ahead of the report where both streams share a terminal.
        std::fflush(stdout);
        fmt::print(stderr, "On show:\n{}\nFAILED: {}\n", drive::dumpTree(), error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays a scenario against the real game, without a window; see docs/scenarios.md.",
                         "tarv-drive");
    host::LaunchOptions options;
    options.addTo(commandLine);
    std::string file;
    commandLine.add_option("scenario", file, "A Lua file")->required()->type_name("")->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);
    try {
        drive::Session session(options);
        return play(session, file) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
