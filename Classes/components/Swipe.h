#pragma once

#include <cmath>

// The pages that a swipe turns: 1 for one of more than a fifth of a page to the left, -1 to the right, else 0.
inline int pagesTurnedBy(float distance, float pageLength) {
    if (std::abs(distance) <= static_cast<float>(0.2 * pageLength)) return 0;
    return distance > 0 ? -1 : 1;
}
