/*
 * Sets up the video and audio drivers, the content folder and a temporary writable folder, then
 * runs the benchmarks that the command line selects.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/render/GlyphAtlas.h"

#include "tools/bench/Game.h"
#include "tools/bench/Screens.h"

// `--window` paints every frame in a real window, on the display that DISPLAY names.
int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--window") {
        bench::useWindow();
        // The program's name moves over the flag, which the benchmark library would otherwise
        // reject as unrecognised.
        argv[1] = argv[0];
        --argc, ++argv;
    } else {
        // The last argument, 0, keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The `BENCHMARK` macros have registered theirs before `main`, so these two come after them.
    bench::registerFullPlayer();
    bench::registerHourOfPlay();

    engine::TemporaryFolder writable;
    engine::FileUtils::shared().setContentRoot(engine::executableFolder() + "../content/");
    engine::FileUtils::shared().setWritablePath(writable.path());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::GlyphAtlas::shared()->stopPainting();
}
