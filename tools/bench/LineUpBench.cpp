#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/scene/Director.h"
#include "model/navigation/NavigationType.h"
#include "scenes/game/Game.h"
#include "tools/bench/Game.h"

// The line-up before a battle: nine manned positions with their gear, the heads and the page view.
namespace {

// Runs frames until one is drawn, as a navigation's own frame is not; the longest of them, game side.
double drawNavigation() {
    drive::Session& session = bench::scenario().session();
    double longest = 0;
    while (!engine::Director::shared()->wasDrawn()) {
        session.runFrames(1);
        longest = std::max(longest, session.lastFrameMs());
    }
    return longest;
}

// The game-side time of the navigation with its frame, or of the frame that then draws it, whichever is longer.
double openLineUp() {
    bench::Mark mark("lineup");
    const double navigation = bench::gameSideMs([] {
        game()->NavigateTo(navigation::kNavFormation);
        bench::finishFrameWork();
        bench::scenario().session().runFrames(1);
    });
    return std::max(navigation, drawNavigation());
}

void LineUpOpening(benchmark::State& state) {
    if (!bench::start(state) || !bench::play(state, "navigate(NAV.Home)")) return;
    state.counters["firstMs"] = openLineUp();
    double worst = 0;
    for (auto _ : state) {
        game()->NavigateTo(navigation::kNavHome);
        bench::scenario().session().runFrames(1);
        drawNavigation();
        const double milliseconds = openLineUp();
        worst = std::max(worst, milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    state.counters["worstAfterMs"] = worst;
}
BENCHMARK(LineUpOpening)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
