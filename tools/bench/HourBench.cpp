#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "engine/base/Clock.h"
#include "engine/base/Object.h"
#include "tools/bench/Game.h"
#include "tools/bench/Screens.h"

// An hour of play, simulated: the random player's taps, drags and back keys over whatever screens they lead to.
namespace {

constexpr std::int64_t kHour = 3600, kTenthMinute = 600;
constexpr double kMostWallSeconds = 600;
constexpr unsigned kSeed = 56;

// At home, with the caches let go: what the screens hold.
bool objectsAtHome(benchmark::State& state, double& objects) {
    if (!bench::play(state, "monkey.goHome() clearCaches()")) return false;
    objects = double(engine::Object::liveCount());
    return true;
}

// `peakMB` over the hour, and the game objects at its end against those at its tenth minute, both at home.
void HourOfPlay(benchmark::State& state) {
    if (!bench::start(state)) return;
    if (!bench::play(state, "monkey = require('monkey') math.randomseed(" + std::to_string(kSeed) + ")")) return;
    double tenthMinute = 0, end = 0;
    if (!objectsAtHome(state, tenthMinute)) return;
    bench::resetPeak();
    const auto wallStart = std::chrono::steady_clock::now();
    auto wallSeconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    };
    const std::int64_t start = engine::Clock::seconds();
    long inputs = 0;
    for (auto _ : state) {
        bool counted = false;
        for (std::int64_t played = 0; played < kHour; played = engine::Clock::seconds() - start, ++inputs) {
            if (!bench::play(state, "monkey.act()")) return;
            if (!counted && played >= kTenthMinute) {
                if (!objectsAtHome(state, tenthMinute)) return;
                counted = true;
            }
            if (wallSeconds() > kMostWallSeconds) return state.SkipWithError("the hour took too long to play");
        }
        if (!objectsAtHome(state, end)) return;
        state.SetIterationTime(wallSeconds());
    }
    state.counters["peakMB"] = bench::peakMegabytes();
    state.counters["objectsAt10Min"] = tenthMinute;
    state.counters["objectsAtEnd"] = end;
    state.counters["objectsChangePercent"] = (end - tenthMinute) / tenthMinute * 100;
    state.counters["inputs"] = double(inputs);
}

}  // namespace

namespace bench {

void registerHourOfPlay() {
    benchmark::RegisterBenchmark("HourOfPlay", HourOfPlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

}  // namespace bench
