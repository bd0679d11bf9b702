/*
 * Plays the game frame by frame on a simulated clock with a seeded random generator. The
 * constructor fixes the environment, clock and seed before it opens the window, redirects the log,
 * starts the game and plays a first frame. Whatever passes time goes through `runFrames`, which
 * waits in real time for background work and then moves the simulated clock on by one frame. Log
 * lines arrive in `onLog`, where errors gather under a mutex until `takeErrors` empties them.
 */
#include "tools/drive/Session.h"

#include <json/json.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Clock.h"
#include "engine/render/GlWindow.h"
#include "engine/scene/Director.h"
#include "host/Native.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Inspect.h"

namespace drive {
namespace {

constexpr int kDefaultWidth = 640, kDefaultHeight = 960, kSettleFrames = 12;
constexpr double kLongestWork = 120;  // real seconds

// Rounds to the nearest frame: 0.5 seconds is 30 frames, and 0.008 seconds is none.
long framesIn(double seconds) { return std::lround(seconds / Session::kFrameSeconds); }

}  // namespace

Session::Session(host::LaunchOptions options, Display display) : m_display(display) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    engine::Clock::simulate(kStartTime);
    engine::Random::seed(1);

    if (options.dataFolder.empty()) options.dataFolder = m_freshData.path();
    // A width of zero stands for no chosen size, so both sides take their defaults together.
    if (options.width == 0) options.width = kDefaultWidth, options.height = kDefaultHeight;
    m_server = options.apply(kStartTime);
    m_window = display == Display::kWindow ? engine::GlWindow::open("Tarv", options.width, options.height)
                                           : engine::GlWindow::openOffscreen(options.width, options.height);
    if (!m_window) fail("There is no OpenGL ES 2 to draw with");

    // Redirected before the game starts, so that errors logged during the start are collected too.
    // The former sink still gets the warnings, and the destructor puts it back.
    m_outerSink = engine::setLogSink(std::bind_front(&Session::onLog, this));
    m_device = std::make_unique<HeadlessDevice>();
    engine::Director::shared()->setRasterising(display == Display::kWindow);
    m_launchTime = std::chrono::steady_clock::now();
    host::native::init(options.width, options.height);
    runFrames();
}

Session::~Session() {
    // Work under way may still use the game or log, so it ends before the shutdown. The sink goes
    // back last because `onLog` is bound to this object.
    engine::BackgroundWork::waitUntilIdle(kLongestWork);
    host::native::shutdown();
    engine::setLogSink(m_outerSink);
}

void Session::onLog(engine::LogLevel level, const std::string& line) {
    std::lock_guard lock(m_errorsMutex);
    if (level == engine::LogLevel::kError) m_errors.push_back(line);
    if (level == engine::LogLevel::kWarning) m_outerSink(level, line);
}

void Session::logServerFaults() {
    if (!m_server->isOwn()) return;
    Json::Value faults = waiting([this] {
        engine::BackgroundWork::waitUntilIdle(kLongestWork);
        return m_server->control("faults", {});
    });
    for (const Json::Value& fault : faults) engine::logError("server: {}", fault.asString());
}

std::vector<std::string> Session::takeErrors() {
    std::lock_guard lock(m_errorsMutex);
    return std::exchange(m_errors, {});
}

void Session::runFrames(long count) {
    for (; count > 0; --count) {
        if (!waiting([] { return engine::BackgroundWork::waitUntilIdle(kLongestWork); }))
            fail("A transfer or other work does not end");
        engine::Clock::advance(kFrameSeconds);
        // `framesIn(1)` is 60, so the session's own server gets its tick before frames 60, 120 and
        // so on are played.
        if (++m_frames % framesIn(1) == 0 && m_server->isOwn())
            waiting([this] { return m_server->control("tick", Json::objectValue); });
        host::native::frame(kFrameSeconds);
        forgetLook();
        const auto swapStart = std::chrono::steady_clock::now();
        if (!engine::Director::shared()->wasDrawn()) {
            // The display keeps the frame before.
        } else if (m_display == Display::kWindow) {
            m_window->present();
        } else if (engine::Director::shared()->isRasterising()) {
            glFinish();  // as a window's swap would, so that the GL frees what the frame used
        }
        m_lastFrameMs = engine::Director::shared()->getStats().frameMs;
        if (m_display == Display::kWindow) {
            m_lastFrameMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - swapStart).count();
        }
        // Touches since the last frame add up and are charged once: in a run of several frames,
        // only the first bears them.
        m_lastFrameMs += std::exchange(m_touchMs, 0);
        m_longestFrameMs = std::max(m_longestFrameMs, m_lastFrameMs);
        if (m_keepFrameTimes) m_frameTimes.push_back(m_lastFrameMs);
    }
}

double Session::takeLongestFrameMs() { return std::exchange(m_longestFrameMs, 0); }

std::vector<double> Session::takeFrameTimes() {
    m_keepFrameTimes = false;
    return std::exchange(m_frameTimes, {});
}

void Session::touch(host::native::TouchPhase phase, engine::Point pixel) {
    const auto start = std::chrono::steady_clock::now();
    m_device->touch(phase, pixel);
    forgetLook();
    m_touchMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Session::run(double seconds) { runFrames(std::max(1L, framesIn(seconds))); }

bool Session::runUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked once more after the last frame. With 0.05 seconds, three frames are
    // played and `done` is asked up to four times; with zero seconds it is asked once and no frame
    // is played.
    for (long left = framesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        runFrames();
    }
    return true;
}

void Session::settle() { runFrames(kSettleFrames); }

}  // namespace drive
