#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

// A window with the process's OpenGL ES 2 context, with a stencil buffer. The context outlives its windows, so cached
// textures and shaders stay good when another is opened.
class GlWindow {
public:
    // Both give null, with a logged error, when there is no display or no GL.
    static std::unique_ptr<GlWindow> open(const std::string& title, int width, int height);
    // Needs no display.
    static std::unique_ptr<GlWindow> openOffscreen(int width, int height);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;

    SDL_Window* handle() const { return m_window; }
    // In pixels; it changes when the user resizes the window.
    Size getFrameSize() const;
    // Shows the frame that was drawn, in step with the display where it can.
    void present();

private:
    explicit GlWindow(SDL_Window* window) : m_window(window) {}
    static std::unique_ptr<GlWindow> create(const std::string& title, int width, int height, unsigned flags);

    SDL_Window* m_window;
};

}  // namespace engine
