#pragma once

namespace engine {

// Counts one job for a worker thread, from when it is queued until its result waits for the main thread. Simulated
// time stands still while any is counted, which makes scenarios repeat.
class BackgroundWork {
public:
    BackgroundWork();
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // False when jobs remain after that many real seconds.
    static bool waitUntilIdle(double seconds);
    // For a worker thread as it starts: when the cores are all busy, the main thread, whose frames the player waits
    // on, goes first.
    static void giveWayToTheMainThread();
};

}  // namespace engine
