#pragma once

#include "engine/action/Composite.h"

namespace engine {

enum class Easing {
    kLinear,
    kIn,  // these three raise the time to the power of a rate
    kOut,
    kInOut,
    kSineIn,
    kSineOut,
    kSineInOut,
    kBackIn,
    kBackOut,
    kBackInOut,
    kElasticIn,
    kElasticOut,
    kElasticInOut,
    kBounceIn,
    kBounceOut,
    kBounceInOut,
};

inline constexpr float kDefaultEaseRate = 2;

// Maps 0 to exactly 0 and 1 to exactly 1.
float ease(Easing easing, float t, float rate = kDefaultEaseRate);

// Runs an action along an easing curve.
class Ease : public ActionGroup {
public:
    Ease(Action* action, Easing easing, float rate);
    static Ease* create(Action* action, Easing easing, float rate = kDefaultEaseRate) {
        return construct<Ease>(action, easing, rate);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Easing m_easing;
    float m_rate;
};

template <Easing kEasing>
struct EaseWith {
    static Ease* create(Action* action, float rate = kDefaultEaseRate) { return Ease::create(action, kEasing, rate); }
};

using EaseIn = EaseWith<Easing::kIn>;
using EaseOut = EaseWith<Easing::kOut>;
using EaseInOut = EaseWith<Easing::kInOut>;
using EaseBackIn = EaseWith<Easing::kBackIn>;
using EaseBackOut = EaseWith<Easing::kBackOut>;

}  // namespace engine
