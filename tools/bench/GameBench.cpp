#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Boxed.h"
#include "engine/scene/Director.h"
#include "model/battle/BattleEvents.h"
#include "model/navigation/NavigationType.h"
#include "scenes/game/Game.h"
#include "tools/bench/Game.h"
#include "tools/bench/Screens.h"
#include "tools/drive/Inspect.h"
#include "utils/Notification.h"

// The game as a player meets it, in the order of a session: launch, login, screens, home, a chapter, a battle.
namespace {

using namespace navigation;

// Every type with a screen of its own. The treasure (16), the souls (22) and the charge prize (27) have none: the
// navigation shows the home screen for them, whoever the player.
constexpr NavigationType kScreens[] = {
    kNavHome,     kNavFormation, kNavPve,         kNavExperience,      kNavWonder,    kNavMall,    kNavTeam,
    kNavWarrior,  kNavInventory, kNavDestiny,     kNavEquip,           kNavLadder,    kNavSetting, kNavLottery,
    kNavMatch,    kNavTower,     kNavActiveness,  kNavChangeFormation, kNavActivity,  kNavMail,    kNavWish,
    kNavPrize,    kNavStrategy,  kNavSoulHunter,  kNavGuild,           kNavGuildBoss, kNavFriends, kNavAlchemy,
    kNavKingTomb, kNavTitle,     kNavWeeklyAward, kNavMirage,          kNavGundam,    kNavManor,   kNavStarsBag};

drive::Session& session() { return bench::scenario().session(); }

// Reports a single timing of the first run as the benchmark's time.
void reportOnce(benchmark::State& state, double milliseconds) {
    for (auto _ : state) state.SetIterationTime(milliseconds / 1000);
}

void Launch(benchmark::State& state) {
    if (!bench::start(state)) return;
    reportOnce(state, bench::firstRun().launchMs);
    state.counters["worstFrameMs"] = bench::firstRun().launchWorstFrameMs;
}
BENCHMARK(Launch)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void LoginToHome(benchmark::State& state) {
    if (bench::start(state)) reportOnce(state, bench::firstRun().loginMs);
}
BENCHMARK(LoginToHome)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first opening of each screen in this process.
std::map<NavigationType, bench::Opening> firstOpenings;

bench::Opening open(NavigationType type) {
    const bench::Opening opening = bench::open(type);
    firstOpenings.try_emplace(type, opening);
    return opening;
}

// The first opening of the screen in this process as `firstMs`, then openings again, each from another screen. The
// home screen's first opening is part of the login.
void OpenScreen(benchmark::State& state) {
    const auto type = NavigationType(state.range(0));
    const NavigationType away = type == kNavHome ? kNavPve : kNavHome;
    if (!bench::start(state)) return;
    // The guild boss is for a member of a guild founded before today.
    if (type == kNavGuildBoss &&
        !bench::play(state,
                     R"(server.control("guildExplore", { join = "Order of the Vale" }) request("Guild", "get"))")) {
        return;
    }
    open(away);
    const std::string awayName = drive::screenName();
    open(type);
    state.counters["firstMs"] = firstOpenings.at(type).ms;
    state.counters["firstWorstFrameMs"] = firstOpenings.at(type).worstFrameMs;
    const std::string name = drive::screenName();
    if (name == awayName) return state.SkipWithError(("the screen does not open; it shows " + name).c_str());
    state.SetLabel(name);
    double worst = 0;
    for (auto _ : state) {
        open(away);
        const double milliseconds = open(type).ms;
        worst = std::max(worst, milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    state.counters["worstAfterMs"] = worst;
    open(kNavHome);
}
BENCHMARK(OpenScreen)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
        for (NavigationType type : kScreens) benchmark->Arg(type);
    })
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Runs a frame in each iteration, timed game side. Reports the time of a frame at the 99th percentile and the most draw
// calls of a frame.
void measureFrames(benchmark::State& state) {
    std::vector<double> frames;
    unsigned drawCalls = 0;
    for (auto _ : state) {
        session().runFrames(1);
        const double frameMs = session().lastFrameMs();
        state.SetIterationTime(frameMs / 1000);
        frames.push_back(frameMs);
        drawCalls = std::max(drawCalls, engine::Director::shared()->getStats().drawCalls);
    }
    std::ranges::sort(frames);
    state.counters["p99FrameMs"] = frames[frames.size() * 99 / 100];
    state.counters["maxDrawCalls"] = drawCalls;
}

// Frames of the home screen with nothing to do.
void HomeAtRest(benchmark::State& state) {
    if (!bench::start(state)) return;
    open(kNavHome);
    session().run(2);
    measureFrames(state);
}
BENCHMARK(HomeAtRest)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// A new player plays the first chapter of the campaign by taps, every frame rasterised by the GL in use, and the
// peak resident size of the process over it is `peakMB`.
void ChapterPeakMemory(benchmark::State& state) {
    if (!bench::start(state)) return;
    for (auto _ : state) {
        bench::resetPeak();
        engine::Director::shared()->setRasterising(true);
        const bool played = bench::play(state, R"(
            local pve = require("pve")
            post("logout Succeed")
            pve.start("Reader")
            tap("onExplore")
            pve.explore()
            pve.playChapter(40)
            if shows("Battle") then pve.watchStory() end
            while shows("playNextDialog") do tap("playNextDialog") end
            pve.closePopups()
            equal(server.control("player").user.mid, 106)
        )");
        engine::Director::shared()->setRasterising(false);
        state.counters["peakMB"] = bench::peakMegabytes();
        if (!played) break;
    }
    bench::play(state, R"(
        post("logout Succeed")
        login()
    )");
}
BENCHMARK(ChapterPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Full sides: nine heroes and a gundam against nine monsters, as the local server fights them.
constexpr const char* kFullBattle = R"(
    local monsters = {}
    for position = 1, 9 do
        monsters[position] = { id = 700 + position, level = 60, strength = 120, position = position }
    end
    fullBattle = server.control("battle", { monsters = monsters, seed = 9 })
    server.next("Explore_exec", { body = { code = "0000", data = {}, ts = 0 }, battle = fullBattle.record })
    request("Explore", "exec", { mid = 101 }, true)
)";

// The worst game-side frame of a battle's first two seconds with both sides full, the start message counted as part
// of the first frame; a battle in each iteration, from the home screen. `firstMs` is the first battle's, which loads
// its armatures.
void BattleStart(benchmark::State& state) {
    if (!bench::start(state)) return;
    double worst = 0;
    for (auto _ : state) {
        if (!bench::play(state, kFullBattle)) return;
        // Posted here rather than by the scenario's `post`, which would run frames of its own.
        double frameMs = 0;
        {
            bench::Mark mark(fmt::format("battle/{}", state.iterations()));
            frameMs = bench::gameSideMs([] {
                globalEvents()->postNotification(kStartBattle, engine::Integer::create(0));
                bench::finishFrameWork();
            });
            session().runFrames(1);
        }
        frameMs += session().lastFrameMs();
        session().takeLongestFrameMs();
        session().run(2);
        frameMs = std::max(frameMs, session().takeLongestFrameMs());
        state.SetIterationTime(frameMs / 1000);
        if (worst == 0) state.counters["firstMs"] = frameMs;
        worst = std::max(worst, frameMs);
        if (!bench::play(state, R"(
            assert(screen() == "Battle", "the battle did not start")
            post("end battle")
            wait(1)
        )"))
            return;
    }
    state.counters["worstMs"] = worst;
}
BENCHMARK(BattleStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The frames of a replay with both sides full: nine heroes and a gundam against nine monsters, as the local server
// fights them.
void FullBattleFrame(benchmark::State& state) {
    const bool started = bench::play(state, R"(
        local battle = require("battle")
        local monsters = {}
        for position = 1, 9 do
            monsters[position] = { id = 700 + position, level = 60, strength = 120, position = position }
        end
        battle.start({ monsters = monsters, seed = 9 })
        waitFor("skipBattle", 30)
    )");
    if (!started) return;
    measureFrames(state);
    bench::play(state, R"(assert(screen() == "Battle", "the battle lasted the whole run"))");
}
BENCHMARK(FullBattleFrame)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
