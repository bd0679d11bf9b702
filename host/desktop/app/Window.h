#pragma once

#include <SDL.h>

#include "host/desktop/DesktopDevice.h"

namespace engine {
class GlWindow;
}

namespace host {

// Plays the game in a window: the mouse is the finger, its wheel scrolls lists, Esc is the back key, and a minimised
// window is in the background.
class Window {
public:
    explicit Window(engine::GlWindow& window) : m_window(window) {}

    // Launches the game in the window and plays the frame in which it sets itself up and finds the sound device.
    void start();
    // Plays it. Returns when the window is closed, the game quits or the display goes.
    void run();
    // Then nothing can be asked of it, not even to close the window.
    bool lostDisplay() const { return m_lostDisplay; }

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
    bool m_inBackground = false, m_lostDisplay = false;
};

}  // namespace host
