/*
 * Runs the game inside an SDL window and turns the desktop's events into touches, keys and text
 * for it. start must come first: it prepares for a lost display, tells the game the frame size and
 * runs a first frame. run then loops until the device has quit, handling waiting events, running a
 * frame and sleeping out the rest of its time, and shuts the game down at the end. m_inBackground,
 * set from window events, stops the frames while the window is minimized.
 */
#include "host/desktop/app/Window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <thread>

#include "engine/render/GlWindow.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "host/desktop/TextDialog.h"

namespace host {
namespace {

using native::TouchPhase;

constexpr std::pair<SDL_Keycode, TextDialog::Key> kEditingKeys[] = {
    {SDLK_LEFT, TextDialog::Key::kLeft},           {SDLK_RIGHT, TextDialog::Key::kRight},
    {SDLK_HOME, TextDialog::Key::kHome},           {SDLK_END, TextDialog::Key::kEnd},
    {SDLK_BACKSPACE, TextDialog::Key::kBackspace}, {SDLK_DELETE, TextDialog::Key::kDelete}};

void edit(TextDialog& dialog, const SDL_Keysym& key) {
    for (auto [code, editingKey] : kEditingKeys) {
        if (key.sym == code) dialog.press(editingKey);
    }
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) key.mod& KMOD_SHIFT ? dialog.type("\n") : dialog.accept();
    if (key.sym == SDLK_v && key.mod & KMOD_CTRL) {
        char* text = SDL_GetClipboardText();
        dialog.type(text);
        SDL_free(text);
    }
}

}  // namespace

// A window destroyed from outside takes the display's connection with it. Nothing may be drawn after that, not even to
// close the window, so the game ends there, as a close would end it but for its drawing.
void Window::endWithTheDisplay() {
    SDL_SysWMinfo system;
    // SDL reads this version to know the struct's layout and fails without it.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(m_window.handle(), &system) || system.subsystem != SDL_SYSWM_X11) return;
    // Xlib's own handlers would end the process at once.
    XSetIOErrorHandler([](Display*) { return 0; });
    XSetIOErrorExitHandler(
        system.info.x11.display,
        [](Display*, void* window) {
            // The game's own ending comes first, as _Exit then skips destructors and exit
            // handlers, which could still reach for the lost display.
            static_cast<Window*>(window)->m_end();
            std::_Exit(EXIT_SUCCESS);
        },
        this);
}

void Window::start() {
    endWithTheDisplay();
    engine::Size size = m_window.getFrameSize();
    native::init(static_cast<int>(size.width), static_cast<int>(size.height));
    native::frame(0);  // in which the game sets itself up
}

void Window::run() {
    native::FrameTimer timer;
    while (!m_device.hasQuit()) {
        // Where the display does not pace the frames, the sleep does.
        auto due = std::chrono::steady_clock::now() +
                   std::chrono::duration<double>(engine::Director::shared()->getAnimationInterval() * 0.97);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (m_inBackground) {
            // A null event leaves what arrived in the queue for the loop above. After a quit there
            // may be nothing more to wait for, so the wait is skipped.
            if (!m_device.hasQuit()) SDL_WaitEvent(nullptr);
            continue;
        }
        native::frame(timer.lap());
        if (engine::Director::shared()->wasDrawn()) m_window.present();
        // `due` counts from before the events and the frame, so their time is not added to the
        // wait. At 60 frames a second it lies about 16.2 ms after that start; once it has passed,
        // this returns at once.
        std::this_thread::sleep_until(due);
    }
    native::shutdown();
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return m_device.quit();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
    case SDL_KEYDOWN: return handleKey(event.key);
    case SDL_TEXTINPUT:
        if (TextDialog* dialog = m_device.textDialog()) dialog->type(event.text.text);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return moveFinger(event.button.state == SDL_PRESSED ? TouchPhase::kBegan : TouchPhase::kEnded, event.button.x,
                          event.button.y);
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK) moveFinger(TouchPhase::kMoved, event.motion.x, event.motion.y);
        return;
    case SDL_MOUSEWHEEL:
        return native::wheel(
            inPixels(event.wheel.mouseX, event.wheel.mouseY),
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY);
    }
}

void Window::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) engine::View::shared().setFrameSize(m_window.getFrameSize());
    // The flag is asked for after each window event, so that no event kind has to be matched to
    // minimizing or restoring.
    setInBackground(SDL_GetWindowFlags(m_window.handle()) & SDL_WINDOW_MINIMIZED);
}

void Window::handleKey(const SDL_KeyboardEvent& key) {
    // Tested before the dialog, so Escape goes to backKey even while a text is edited; holding the
    // key down counts once.
    if (key.keysym.sym == SDLK_ESCAPE) {
        if (!key.repeat) m_device.backKey();
    } else if (TextDialog* dialog = m_device.textDialog()) {
        edit(*dialog, key.keysym);
    } else if (key.keysym.sym == SDLK_APPLICATION) {
        native::menuKey();
    }
}

void Window::moveFinger(TouchPhase phase, int x, int y) { m_device.touch(phase, inPixels(x, y)); }

engine::Point Window::inPixels(int x, int y) const {
    // On a dense display the frame has more pixels than the window has units.
    int width = 1;
    // A frame 1280 wide in a window of 640 units gives a factor of 2: (10, 20) becomes (20, 40).
    SDL_GetWindowSize(m_window.handle(), &width, nullptr);
    return engine::Point(x, y) * (m_window.getFrameSize().width / width);
}

void Window::setInBackground(bool inBackground) {
    // exchange hands back the earlier state, so the game hears of a change once, not with each
    // window event.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    inBackground ? native::enterBackground() : native::enterForeground();
}

}  // namespace host
