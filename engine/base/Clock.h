#pragma once

#include <cstdint>

namespace engine {

// The time of day. Everything asks here, so that tests and scenarios can simulate it.
class Clock {
public:
    // Microseconds since the Unix epoch.
    static std::int64_t microseconds();
    static std::int64_t seconds() { return microseconds() / 1'000'000; }

    // Stops following the system's clock: from now on only `advance` moves the time.
    static void simulate(std::int64_t unixSeconds);
    // Moves simulated time; does nothing to the system's.
    static void advance(double seconds);
};

// The one source of chance. Main thread only.
class Random {
public:
    static void seed(std::uint32_t seed);
    // 0 to bound - 1; 0 for a bound of 0.
    static std::uint32_t below(std::uint32_t bound);
    // Both ends included.
    static int between(int low, int high);
    // At least 0, below 1.
    static float unit();
};

}  // namespace engine
