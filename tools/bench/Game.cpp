#include "tools/bench/Game.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/render/Image.h"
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
        // The veteran has claimed every prize, which would leave no prize screen to open.
        made->play(R"(
            server.control("player", { account = "Warden", prizes = { tLoginAward = 0 } })
            waitFor("enterGameCallBack")
            tap("EditBox")
            enter("Warden")
        )");
        figures.loginMs = gameSideMs([&] {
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
