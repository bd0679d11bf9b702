#include "engine/action/Easing.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {
namespace {

// Each family is one accelerating curve, used as it is, mirrored, or both in turn.
using Curve = float (*)(float t, float rate);

float power(float t, float rate) { return std::pow(t, rate); }

float sine(float t, float) { return 1 - std::cos(t * kPi / 2); }

float back(float t, float) {
    constexpr float kPull = 1.7f;  // swings back by a tenth
    return t * t * (t + kPull * (t - 1));
}

float elastic(float t, float) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// A ball seen backwards in time: it falls for one unit, and each hop lasts half as long as the one before.
float bounce(float t, float) {
    constexpr float kTotalTime = 1 + 1 + 0.5f + 0.25f;
    float fromPeak = (1 - t) * kTotalTime, halfHop = 1;
    while (fromPeak > halfHop && halfHop > 0.125f) {
        fromPeak -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return halfHop * halfHop - fromPeak * fromPeak;
}

constexpr Curve kFamilies[] = {power, sine, back, elastic, bounce};

}  // namespace

float ease(Easing easing, float t, float rate) {
    if (easing == Easing::kLinear || t <= 0 || t >= 1) return t;
    const int index = static_cast<int>(easing) - static_cast<int>(Easing::kIn);
    const Curve curve = kFamilies[index / 3];
    switch (index % 3) {
    case 0: return curve(t, rate);
    case 1: return 1 - curve(1 - t, rate);
    default: return t < 0.5f ? curve(2 * t, rate) / 2 : 1 - curve(2 - 2 * t, rate) / 2;
    }
}

Ease::Ease(Action* action, Easing easing, float rate) : ActionGroup({action}), m_easing(easing), m_rate(rate) {
    if (action) setDuration(action->getDuration());
}

void Ease::startWithTarget(Node* target) {
    ActionGroup::startWithTarget(target);
    for (Action* action : m_actions) action->startWithTarget(target);
}

void Ease::update(float t) {
    for (Action* action : m_actions) action->update(ease(m_easing, t, m_rate));
}

}  // namespace engine
