#pragma once

#include <SDL.h>

#include "host/desktop/DesktopDevice.h"

namespace engine {
class GlWindow;
}

namespace host {

// Plays the game in a window: the mouse is the finger, Esc the back key, and a minimised window is in the background.
class Window {
public:
    explicit Window(engine::GlWindow& window) : m_window(window) {}

    // Returns when the window is closed or the game quits.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleKey(const SDL_KeyboardEvent& key);
    void moveFinger(native::TouchPhase phase, int x, int y);
    void setInBackground(bool inBackground);

    engine::GlWindow& m_window;
    DesktopDevice m_device;
    bool m_inBackground = false;
};

}  // namespace host
