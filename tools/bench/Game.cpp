#include "tools/bench/Game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <valgrind/callgrind.h>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tools/drive/Inspect.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

FirstRun figures;
auto display = drive::Session::Display::kOffscreen;

drive::Session& session() {
    static drive::Session made({}, display);
    return made;
}

}  // namespace

void useWindow() { display = drive::Session::Display::kWindow; }

drive::Scenario& scenario() {
    static std::unique_ptr<drive::Scenario> played = [] {
        auto made = std::make_unique<drive::Scenario>(session());
        made->play(R"(
            skipSplash()
            waitUntil(function() return screen() == "Login" end)
        )");
        figures.launchMs = millisecondsSince(session().launchTime()) - session().waitedSeconds() * 1000;
        figures.launchWorstFrameMs = session().takeLongestFrameMs();
        // The software GL compiles its shaders in the first frame that it rasterises, which a game in a window does
        // at its first frame; drawn here, untimed, so that the login's own figure leaves that out.
        engine::Director::shared()->captureFrame();
        // The veteran has claimed every prize, which would leave no prize screen to open.
        made->play(R"(
            server.control("player", { account = "Warden", prizes = { tLoginAward = 0 } })
            waitFor("enterGameCallBack")
            tap("EditBox")
            enter("Warden")
        )");
        figures.loginMs = gameSideMs([&] {
            const Mark mark("login");
            made->play(R"(tap("enterGameCallBack"))");
            if (!session().runUntil([] { return drive::screenName() == "HomeView"; }, 10)) {
                throw std::runtime_error("the home screen did not come after the login");
            }
            engine::Director::shared()->captureFrame();
        });
        made->play("wait(1)");
        return made;
    }();
    return *played;
}

const FirstRun& firstRun() {
    scenario();
    return figures;
}

double gameSideMs(const std::function<void()>& work) {
    const double waited = session().waitedSeconds();
    const Clock::time_point start = Clock::now();
    work();
    return millisecondsSince(start) - (session().waitedSeconds() - waited) * 1000;
}

namespace {

double monotonicSeconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// The marks that TARV_BENCH_MARKS names by the start of their names; all of them when it is empty.
bool isMarked(const std::string& name) {
    static const char* marked = std::getenv("TARV_BENCH_MARKS");
    return marked && name.starts_with(marked);
}

}  // namespace

Mark::Mark(std::string name) : m_name(std::move(name)), m_start(monotonicSeconds()) {
    if (!isMarked(m_name)) return;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
}

Mark::~Mark() {
    if (!isMarked(m_name)) return;
    CALLGRIND_DUMP_STATS_AT(m_name.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
    std::fprintf(stderr, "mark %s %.6f %.6f\n", m_name.c_str(), m_start, monotonicSeconds());
}

void finishFrameWork() {
    if (!engine::Director::shared()->isHolding()) engine::TextureCache::shared()->finishAwaited();
}

bool start(benchmark::State& state) { return play(state, ""); }

bool play(benchmark::State& state, const std::string& code) {
    try {
        scenario().play(code);
        return true;
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return false;
    }
}

}  // namespace bench
