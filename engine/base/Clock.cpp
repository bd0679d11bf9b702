/*
 * Serves the time and random numbers from process-wide state. A flag chooses between the system's
 * clock and a stored count of microseconds, and one generator feeds all the draws.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>

namespace engine {
namespace {

std::atomic<bool> simulated{false};
std::atomic<std::int64_t> simulatedTime{0};

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device()()};
    return instance;
}

}  // namespace

std::int64_t Clock::microseconds() {
    using namespace std::chrono;
    if (simulated) return simulatedTime;
    return duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::simulate(std::int64_t unixSeconds) {
    // Stored before the flag is raised, so a thread that sees the flag also sees this time.
    simulatedTime = unixSeconds * 1'000'000;
    simulated = true;
}

void Clock::advance(double seconds) { simulatedTime += std::llround(seconds * 1e6); }

void Random::seed(std::uint32_t seed) { generator().seed(seed); }

// Scales 32 random bits by the bound and keeps the high half: a draw of 2^31 with a bound of 6
// gives 3.
std::uint32_t Random::below(std::uint32_t bound) { return std::uint64_t(generator()()) * bound >> 32; }

int Random::between(int low, int high) { return high <= low ? low : low + static_cast<int>(below(high - low + 1)); }

// A float holds 24 bits exactly, so the largest draw, 2^24 - 1, is not rounded up to 1.
float Random::unit() { return static_cast<float>(below(1 << 24)) / (1 << 24); }

}  // namespace engine
