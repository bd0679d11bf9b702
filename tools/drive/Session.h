#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "host/desktop/LaunchOptions.h"
#include "host/desktop/LocalServer.h"
#include "tools/drive/HeadlessDevice.h"

namespace engine {
class GlWindow;
}

namespace drive {

// The real game without a window, on simulated time. A process can have one, once, since the game is made of
// singletons. Offscreen, frames visit every node but paint nothing, unless the director is set to rasterise.
class Session {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    // Monday 2 March 2026, 12:00 UTC.
    static constexpr std::int64_t kStartTime = 1772452800;

    // In a window, every frame is painted and shown.
    enum class Display { kOffscreen, kWindow };

    // Runs until the first scene is on show. Without a data folder it uses a fresh one.
    explicit Session(host::LaunchOptions options = {}, Display display = Display::kOffscreen);
    ~Session();

    // Each frame first waits for the transfers and other work under way.
    void runFrames(long count = 1);
    void run(double seconds);
    // Asks before each frame; false when the time ran out.
    bool runUntil(const std::function<bool()>& done, double seconds);
    // Lets a request that was just sent be answered and shown.
    void settle();

    // Logs, as errors, the requests that the session's own server did not know or failed on.
    void logServerFaults();
    // The errors that the game has logged since the last call.
    std::vector<std::string> takeErrors();

    // When the game was started, its GL context made.
    std::chrono::steady_clock::time_point launchTime() const { return m_launchTime; }
    // The real seconds spent so far waiting for transfers and other work, and talking to the session's own server.
    double waitedSeconds() const { return m_waitedSeconds; }

    // The director's time of the last frame, the swap included in a window, and the longest since the last call.
    // A touch is handled as it comes, between frames: its time counts in the next frame, as a device would handle it.
    double lastFrameMs() const { return m_lastFrameMs; }
    double takeLongestFrameMs();
    // Each frame's time from now on, until taken.
    void keepFrameTimes() { m_keepFrameTimes = true; }
    std::vector<double> takeFrameTimes();

    // Touches the game, in the device's pixels.
    void touch(host::native::TouchPhase phase, engine::Point pixel);

    HeadlessDevice& device() { return *m_device; }
    host::LocalServer& server() { return *m_server; }

private:
    void onLog(engine::LogLevel level, const std::string& line);
    // Does the work, counting its time as waited.
    template <class Work>
    auto waiting(Work work) {
        const auto start = std::chrono::steady_clock::now();
        auto result = work();
        m_waitedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return result;
    }

    engine::TemporaryFolder m_freshData;
    std::unique_ptr<host::LocalServer> m_server;
    std::unique_ptr<engine::GlWindow> m_window;
    std::unique_ptr<HeadlessDevice> m_device;
    Display m_display;
    long m_frames = 0;
    double m_lastFrameMs = 0, m_longestFrameMs = 0, m_touchMs = 0;
    bool m_keepFrameTimes = false;
    std::vector<double> m_frameTimes;
    std::chrono::steady_clock::time_point m_launchTime;
    double m_waitedSeconds = 0;
    engine::LogSink m_outerSink;
    std::mutex m_errorsMutex;
    std::vector<std::string> m_errors;
};

}  // namespace drive
