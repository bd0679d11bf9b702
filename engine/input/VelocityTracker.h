#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// How fast a finger has been moving over the last tenth of a second.
class VelocityTracker {
public:
    void clear() { m_samples.clear(); }
    void add(Point location);
    // Points a second; zero when the finger has come to rest.
    Point velocity() const;

private:
    struct Sample {
        std::int64_t time;
        Point location;
    };

    std::vector<Sample> m_samples;
};

}  // namespace engine
