/*
 * Turns a level into a stat's gain, with a power curve up to kCurveTop and equal steps beyond it.
 */
#include "model/gear/Growth.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/user/UserModel.h"

namespace growth {

double power(unsigned steps) {
    constexpr float kBase = 1.05f;
    return std::pow(double{kBase}, double{static_cast<float>(steps) / 3.0f});
}

double powerAtLevel(unsigned level) { return power(std::clamp(level, 1u, kCurveTop) - 1); }

// Level 1 gives 0, as its power is 1. Level 182 takes the value at 180 and adds top * rate twice;
// those steps leave out `scale`.
float gain(unsigned level, double scale, float rate) {
    level = bounded(level);
    const double top = powerAtLevel(level);
    auto gained = static_cast<float>((top - 1.0) * scale * rate);
    for (unsigned above = kCurveTop; above < level; ++above) gained = static_cast<float>(gained + top * rate);
    return gained;
}

// NaN fails the comparison and gives 0, like any negative value.
unsigned truncate(double value) {
    constexpr double kHighest = std::numeric_limits<unsigned>::max();
    return value > 0 ? static_cast<unsigned>(std::min(value, kHighest)) : 0;
}

unsigned levelCap() { return kLevelsPerPlayerLevel * player()->getUserLv(); }

unsigned highestLevel() { return kLevelsPerPlayerLevel * configUInt("USER_LEVEL_MAX"); }

unsigned bounded(unsigned level) { return std::min(level, std::max(highestLevel(), kCurveTop)); }

}  // namespace growth
