#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/scene/Director.h"
#include "tools/drive/Scenario.h"
#include "tools/drive/Session.h"

namespace {

// The frames of a replay with both sides full: nine heroes and a gundam against nine monsters, as the local server
// fights them. Reports the game-side time of a frame at the 99th percentile and the most draw calls of a frame.
void FullBattleFrame(benchmark::State& state) {
    drive::Session session;
    drive::Scenario scenario{session};
    scenario.play(R"(
        local battle = require("battle")
        login()
        local monsters = {}
        for position = 1, 9 do
            monsters[position] = { id = 700 + position, level = 60, strength = 120, position = position }
        end
        battle.start({ monsters = monsters, seed = 9 })
        waitFor("skipBattle", 30)
    )");
    std::vector<double> frames;
    unsigned drawCalls = 0;
    for (auto _ : state) {
        session.runFrames(1);
        engine::Director::Stats frame = engine::Director::shared()->getStats();
        frames.push_back(frame.frameMs);
        drawCalls = std::max(drawCalls, frame.drawCalls);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["p99FrameMs"] = frames[frames.size() * 99 / 100];
    state.counters["maxDrawCalls"] = drawCalls;
    scenario.play(R"(assert(screen() == "Battle", "the battle lasted the whole run"))");
}
BENCHMARK(FullBattleFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
