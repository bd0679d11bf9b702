#include <benchmark/benchmark.h>

#include "components/layout/DCCBReader.h"
#include "utils/Lang.h"

namespace {

// What a list pays for each new cell: the nodes of a layout that is already cached.
void ReadCachedLayout(benchmark::State& state) {
    Lang::setLangFile("data/local");
    for (auto _ : state) {
        engine::AutoreleasePool pool;
        DCCBReader reader;
        reader.setScriptControlled(true);
        if (!reader.readNodeGraphFromFile("ui/ccb/common/messageBox")) return state.SkipWithError("no packed content");
    }
}
BENCHMARK(ReadCachedLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
