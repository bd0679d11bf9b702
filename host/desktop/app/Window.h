#pragma once

#include <SDL.h>

#include <functional>

#include "host/desktop/DesktopDevice.h"

namespace engine {
class GlWindow;
}

namespace host {

// Plays the game in a window: the mouse is the finger, its wheel scrolls lists, Esc is the back key, and a minimised
// window is in the background.
class Window {
public:
    // `end` runs when the display goes, just before the process ends.
    Window(engine::GlWindow& window, std::function<void()> end) : m_window(window), m_end(std::move(end)) {}

    // Launches the game in the window and plays the frame in which it sets itself up and finds the sound device.
    void start();
    // Plays it. Returns when the window is closed or the game quits.
    void run();

private:
    void endWithTheDisplay();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleKey(const SDL_KeyboardEvent& key);
    void moveFinger(native::TouchPhase phase, int x, int y);
    engine::Point inPixels(int x, int y) const;
    void setInBackground(bool inBackground);

    engine::GlWindow& m_window;
    DesktopDevice m_device;
    std::function<void()> m_end;
    bool m_inBackground = false;
};

}  // namespace host
