/*
 * Opens SDL windows, visible or hidden, that draw through one shared OpenGL ES 2 context. Both
 * ways of opening go through `create`, which starts video, makes the window and then attaches the
 * context; a failure at any step ends in one logged error and null.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// SDL unloads GL with its last window, unless it was loaded by hand.
bool startVideo() {
    // Later windows find video already running and skip its start. The attributes must be set
    // before the window is created, since SDL picks its pixel format from them.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(size, 8);
    }
    return SDL_GL_LoadLibrary(nullptr) == 0;
}

bool attachContext(SDL_Window* window) {
    static SDL_GLContext context = nullptr;
    // The first window creates the context and later ones only make it current. After a failure it
    // stays null, so the next window tries again.
    if (!context) context = SDL_GL_CreateContext(window);
    return context && SDL_GL_MakeCurrent(window, context) == 0;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, int width, int height) {
    auto window = create(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The swap interval belongs to the current context, so it can be set only once `create` has
    // attached one.
    if (window) SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<GlWindow> GlWindow::openOffscreen(int width, int height) {
    // Must precede `startVideo`, as SDL reads the driver hint when video starts. The override
    // priority also beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return create("", width, height, SDL_WINDOW_HIDDEN);
}

std::unique_ptr<GlWindow> GlWindow::create(const std::string& title, int width, int height, unsigned flags) {
    std::unique_ptr<GlWindow> window;
    if (startVideo()) {
        SDL_Window* handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                              height, SDL_WINDOW_OPENGL | flags);
        if (handle) window.reset(new GlWindow(handle));
    }
    if (window && attachContext(window->m_window)) return window;
    logError("cannot open an OpenGL ES 2 window: {}", SDL_GetError());
    return nullptr;
}

GlWindow::~GlWindow() { SDL_DestroyWindow(m_window); }

Size GlWindow::getFrameSize() const {
    int width = 0, height = 0;
    // On a high-density display this exceeds the window's own size: 800 by 600 at scale 2 gives
    // 1600 by 1200.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return Size(width, height);
}

void GlWindow::present() { SDL_GL_SwapWindow(m_window); }

}  // namespace engine
