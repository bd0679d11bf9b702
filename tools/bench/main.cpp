#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    engine::TemporaryFolder writable;
    engine::FileUtils::shared().setContentRoot(engine::executableFolder() + "../content/");
    engine::FileUtils::shared().setWritablePath(writable.path());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
