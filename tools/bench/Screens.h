#pragma once

#include "model/navigation/NavigationType.h"

// Opening the game's screens, timed game side, for the benchmarks that open them.
namespace bench {

struct Opening {
    double ms = 0;            // game side, the whole opening
    double worstFrameMs = 0;  // the navigation with the frame that follows it, or a later frame
};

// Navigates there and runs frames until the replies that the screen asked for, and the pictures that it read ahead,
// are shown.
Opening open(navigation::NavigationType type);
// Whether the process has opened that screen before.
bool wasOpened(navigation::NavigationType type);

// The largest resident size of this process, in MB, since the last `resetPeak`.
double peakMegabytes();
void resetPeak();

// After the others, since they change the player: `FullScreen/N` and `Scroll/N` for a player months in, and
// `HourOfPlay`.
void registerFullPlayer();
void registerHourOfPlay();

}  // namespace bench
