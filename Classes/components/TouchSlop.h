#pragma once

#include <optional>

#include "engine/base/Geometry.h"

// Holds a finger's moves back until it has once left a small box, so that an unsteady tap is still a tap.
class TouchSlop {
public:
    void begin(engine::Point location) { m_tBeganPoint = location; }

    bool passes(engine::Point location) {
        if (m_tBeganPoint && !location.isNear(*m_tBeganPoint, kReach)) m_tBeganPoint.reset();
        return !m_tBeganPoint;
    }

private:
    static constexpr float kReach = 10;

    std::optional<engine::Point> m_tBeganPoint;
};
