/*
 * Stores locations with their times, dropping those older than 100 ms as new ones arrive. The
 * speed is the way from the oldest to the newest, divided by the time from the oldest until now,
 * so a pause before the release lowers it.
 */
#include "engine/input/VelocityTracker.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace engine {
namespace {

constexpr std::int64_t kMemoryMicroseconds = 100'000;
constexpr float kShortestSpan = 1.f / 60;  // events of one frame arrive together
constexpr float kTopSpeed = 5000;

}  // namespace

void VelocityTracker::add(Point location) {
    const std::int64_t now = Clock::microseconds();
    std::erase_if(m_samples, [now](const Sample& sample) { return now - sample.time > kMemoryMicroseconds; });
    m_samples.push_back({now, location});
}

Point VelocityTracker::velocity() const {
    const std::int64_t now = Clock::microseconds();
    if (m_samples.empty() || now - m_samples.back().time > kMemoryMicroseconds) return {};
    // The lower bound also prevents a division by zero when there is a single, fresh sample.
    const float span = std::max(static_cast<float>(now - m_samples.front().time) / 1e6f, kShortestSpan);
    const Point velocity = (m_samples.back().location - m_samples.front().location) / span;
    // Limits the speed and keeps the direction: a length of 10000 is scaled by 0.5, one of 300 by
    // 1.
    return velocity * (kTopSpeed / std::max(velocity.length(), kTopSpeed));
}

}  // namespace engine
