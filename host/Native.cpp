/*
 * Passes the device's calls on to the engine's shared objects: frames to the director, touches and
 * keys to the dispatchers, dialog text to the text input. init gives the view its frame size,
 * which touch and wheel then rely on to turn pixels into world points. The two calls about the
 * background do without an application when there is none yet.
 */
#include "host/Native.h"

#include <algorithm>

#include "app/GameApp.h"
#include "components/VideoPlayer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"
#include "host/Device.h"
#include "utils/Notification.h"

namespace host::native {

void init(int width, int height) {
    if (engine::Director::shared()->getView()) return;
    engine::View::shared().setFrameSize(engine::Size(width, height));
    engine::construct<GameApp>()->run();
}

void frame(float seconds) { engine::Director::shared()->mainLoop(seconds); }

void shutdown() {
    engine::Director::shared()->endScene();
    // Objects still waiting in the autorelease pools go after the scene has ended but before the
    // script engine is purged, so that their release still finds the script state in place.
    engine::AutoreleasePool::drainAll();
    engine::ScriptEngine::purge();
    engine::GlyphAtlas::shared()->stopPainting();
}

void touch(TouchPhase phase, int finger, engine::Point pixel) {
    auto* touches = engine::TouchDispatcher::shared();
    engine::Point point = engine::View::shared().frameToWorld(pixel);
    switch (phase) {
    case TouchPhase::kBegan: return touches->touchBegan(finger, point);
    case TouchPhase::kMoved: return touches->touchMoved(finger, point);
    case TouchPhase::kEnded: return touches->touchEnded(finger, point);
    case TouchPhase::kCancelled: return touches->touchCancelled(finger, point);
    }
}

void wheel(engine::Point pixel, float notches) {
    // A notch moves a list as far as a short drag does.
    constexpr float kPointsPerNotch = 60;
    // The sign turns round here: one notch away from the user becomes {0, -60}, two notches
    // towards the user {0, 120}.
    engine::TouchDispatcher::shared()->wheel(engine::View::shared().frameToWorld(pixel),
                                             {0, -notches * kPointsPerNotch});
}

void backKey() { engine::KeypadDispatcher::shared()->dispatchBack(); }

void menuKey() { engine::KeypadDispatcher::shared()->dispatchMenu(); }

void enterBackground() {
    // Touches are cancelled before the application hears of the change, so no gesture stays open
    // during the stay in the background.
    engine::TouchDispatcher::shared()->cancelAllTouches();
    if (auto* application = engine::Application::current()) application->applicationDidEnterBackground();
}

void enterForeground() {
    if (auto* application = engine::Application::current()) application->applicationWillEnterForeground();
}

void hideEditedText() { engine::TextInput::hide(); }

void editTextDialog(const std::string& text) { engine::TextInput::edit(text); }

void finishTextDialog(const std::string& text) { engine::TextInput::finish(text); }

void finishVideo() { globalEvents()->postNotification(VideoPlayer::kEndEvent); }

float FrameTimer::lap() {
    constexpr float kLongestFrame = 0.25f;
    // m_last takes the true time even when the result is cut, so a stall is not carried over: a
    // pause of 10 s gives 0.25, and a frame 16 ms later gives 0.016.
    auto previous = std::exchange(m_last, std::chrono::steady_clock::now());
    return std::min(std::chrono::duration<float>(m_last - previous).count(), kLongestFrame);
}

}  // namespace host::native
