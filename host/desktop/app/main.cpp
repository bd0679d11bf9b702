#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "engine/render/GlWindow.h"
#include "host/desktop/LaunchOptions.h"
#include "host/desktop/LocalServer.h"
#include "host/desktop/app/Logging.h"
#include "host/desktop/app/Window.h"
#include "host/desktop/app/WindowIcon.h"

namespace {

std::string environment(const char* name) { return std::getenv(name) ? std::getenv(name) : ""; }

std::string defaultDataFolder() {
    std::string shared = environment("XDG_DATA_HOME");
    return (shared.empty() ? environment("HOME") + "/.local/share" : shared) + "/tarv";
}

void requireDisplay() {
    // Left to itself, SDL would fall back to a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("There is no display to open the game on. tarv-drive plays scenarios without one.");
    }
}

// The design size, or as much of it as the screen has room for. A size that was asked for keeps its shape, scaled
// down to a screen shorter or narrower than it, so that the whole of it is seen.
void fitSize(host::LaunchOptions& options) {
    constexpr int kDesignHeight = 960, kTitleBar = 60;
    SDL_Rect room{0, 0, 0, kDesignHeight + kTitleBar};
    SDL_GetDisplayUsableBounds(0, &room);
    const int tall = room.h - kTitleBar;
    if (options.width == 0) {
        options.height = std::min(kDesignHeight, tall) / 3 * 3;
        options.width = options.height / 3 * 2;
        return;
    }
    const double scale =
        std::min({1.0, double(tall) / options.height, room.w > 0 ? double(room.w) / options.width : 1});
    options.width = static_cast<int>(options.width * scale);
    options.height = static_cast<int>(options.height * scale);
}

int play(host::LaunchOptions options, host::Logging& logging) {
    logging.quieten();
    requireDisplay();
    fitSize(options);
    auto server = options.apply();
    auto window = engine::GlWindow::open("Tarv", options.width, options.height);
    if (!window) return EXIT_FAILURE;
    host::setWindowIcon(*window);
    host::Window game(*window, [&server] { server.reset(); });
    game.start();
    logging.speakUp();
    game.run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine(
        "Tarv on the desktop. The mouse is the finger, its wheel scrolls lists, and Esc is the back key.", "tarv");
    host::LaunchOptions options;
    options.dataFolder = defaultDataFolder();
    options.addTo(commandLine);
    std::string logFile;
    commandLine.add_option("--log", logFile, "Writes everything that the game and its libraries log to this file")
        ->type_name("FILE");
    CLI11_PARSE(commandLine, argc, argv);
    try {
        host::Logging logging(logFile);
        try {
            return play(options, logging);
        } catch (const std::runtime_error&) {
            logging.speakUp();
            throw;
        }
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
