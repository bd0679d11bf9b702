/*
 * Opens a screen while timing it, and reads the process's peak memory from the kernel. `open`
 * navigates, then runs frames until the screen is drawn, background work is idle and the preloaded
 * pictures are in, and last notes the screen as opened, which `wasOpened` reports.
 */
#include "tools/bench/Screens.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "engine/base/BackgroundWork.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "scenes/game/Game.h"
#include "tools/bench/Game.h"

namespace bench {
namespace {

std::set<navigation::NavigationType> opened;

constexpr int kMostFramesForPictures = 600;

}  // namespace

Opening open(navigation::NavigationType type) {
    drive::Session& session = scenario().session();
    Opening opening;
    opening.ms = gameSideMs([&] {
        {
            Mark mark(fmt::format("{}open/{}", wasOpened(type) ? "re" : "", int(type)));
            opening.worstFrameMs = gameSideMs([type] {
                game()->NavigateTo(type);
                finishFrameWork();
            });
            session.runFrames(1);
        }
        opening.worstFrameMs += session.lastFrameMs();
        // Forgets the longest frame so far, so that the reading after the loops covers later
        // frames only. A navigation of 30 ms with a frame of 12 makes 42, and a later frame of 50
        // would then be the worst.
        session.takeLongestFrameMs();
        // A navigation's own frame is not drawn: the opening ends with a frame that draws the screen.
        while (!engine::Director::shared()->wasDrawn() || !engine::BackgroundWork::waitUntilIdle(0))
            session.runFrames(1);
        // A screen may wait for the pictures that it read ahead before it builds its view.
        bool pictures = false;
        engine::TextureCache::shared()->whenPreloaded({game(), [&pictures] { pictures = true; }});
        // At the frame limit the opening ends as it stands, with no error.
        for (int frame = 0; !pictures && frame < kMostFramesForPictures; ++frame) session.runFrames(1);
    });
    opening.worstFrameMs = std::max(opening.worstFrameMs, session.takeLongestFrameMs());
    opened.insert(type);
    return opening;
}

bool wasOpened(navigation::NavigationType type) { return opened.contains(type); }

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kilobytes: `stod` skips the blanks and stops before the unit, so 524288
        // kB reads as 512.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// The kernel sets the peak back to the present resident size, not to zero.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
