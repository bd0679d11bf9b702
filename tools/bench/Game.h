#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "tools/drive/Scenario.h"

// The one game of the process, which the benchmarks that play it share, since a process can launch it only once.
namespace bench {

// Before its first use: every frame painted in a real window and shown, the swap included in the frame times.
void useWindow();

// Its first use launches the game, skips the splash by taps and logs in as a well-equipped player, timing both.
drive::Scenario& scenario();

struct FirstRun {
    double launchMs = 0;  // from the start of the game to the login scene on show
    double launchWorstFrameMs = 0;
    double loginMs = 0;  // from the login reply to the home screen drawn
};
// Both without the time spent waiting for transfers.
const FirstRun& firstRun();

// The real milliseconds that `work` takes, less what its frames waited for transfers and other work.
double gameSideMs(const std::function<void()>& work);

// For work that the benchmark does between frames, as the game would in a frame's update: finishes, timed with it,
// what the frame would finish before it draws. Else the next frame's wait for the threads would hide it.
void finishFrameWork();

// With TARV_BENCH_MARKS set, prints "mark NAME START END" on stderr, the monotonic clock's seconds over the mark's
// life, so that a `perf record -k CLOCK_MONOTONIC` of the run can be cut to it (`perf report --time START,END`).
// Under `valgrind --tool=callgrind --instr-atstart=no` each mark writes the counts of its life as a dump of its own.
class Mark {
public:
    explicit Mark(std::string name);
    ~Mark();
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

private:
    std::string m_name;
    double m_start;
};

// Both skip the benchmark with the failure's message, and return false, when the game cannot be launched or the Lua
// fails.
bool start(benchmark::State& state);
// Plays Lua in the game.
bool play(benchmark::State& state, const std::string& code);

}  // namespace bench
