#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/render/GlWindow.h"
#include "host/desktop/LaunchOptions.h"
#include "host/desktop/LocalServer.h"
#include "host/desktop/app/Window.h"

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

// The design size, or as much of it as the screen has room for.
void chooseSize(host::LaunchOptions& options) {
    constexpr int kDesignHeight = 960, kTitleBar = 60;
    SDL_Rect room{0, 0, 0, kDesignHeight + kTitleBar};
    SDL_GetDisplayUsableBounds(0, &room);
    options.height = std::min(kDesignHeight, room.h - kTitleBar) / 3 * 3;
    options.width = options.height / 3 * 2;
}

int play(host::LaunchOptions options) {
    requireDisplay();
    if (options.width == 0) chooseSize(options);
    auto server = options.apply();
    auto window = engine::GlWindow::open("Tarv", options.width, options.height);
    if (!window) return EXIT_FAILURE;
    host::Window(*window).run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Tarv on the desktop. The mouse is the finger, and Esc is the back key.", "tarv");
    host::LaunchOptions options;
    options.dataFolder = defaultDataFolder();
    options.addTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    try {
        return play(options);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
