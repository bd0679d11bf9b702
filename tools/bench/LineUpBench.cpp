#include <benchmark/benchmark.h>

#include <algorithm>

#include "model/navigation/NavigationType.h"
#include "scenes/game/Game.h"
#include "tools/bench/Game.h"

// The line-up before a battle: nine manned positions with their gear, the heads and the page view.
namespace {

// The game-side time of the navigation and of the frame that shows it.
double openLineUp() {
    bench::Mark mark("lineup");
    return bench::gameSideMs([] {
        game()->NavigateTo(navigation::kNavFormation);
        bench::finishFrameWork();
        bench::scenario().session().runFrames(1);
    });
}

void LineUpOpening(benchmark::State& state) {
    if (!bench::start(state) || !bench::play(state, "navigate(NAV.Home)")) return;
    state.counters["firstMs"] = openLineUp();
    double worst = 0;
    for (auto _ : state) {
        game()->NavigateTo(navigation::kNavHome);
        bench::scenario().session().runFrames(1);
        const double milliseconds = openLineUp();
        worst = std::max(worst, milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    state.counters["worstAfterMs"] = worst;
}
BENCHMARK(LineUpOpening)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
