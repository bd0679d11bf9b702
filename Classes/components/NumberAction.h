#pragma once

#include <cmath>

#include "engine/action/Action.h"
#include "utils/Core.h"

// Counts from a start by a difference, feeding each frame's number to a callback.
class NumberBy : public engine::IntervalAction {
public:
    NumberBy(float duration, float from, float to, Callback<float> callback)
        : IntervalAction(duration), m_fFrom(from), m_fTo(to), m_pfnCallback(std::move(callback)) {}
    static NumberBy* create(float duration, float from, float delta, Callback<float> callback) {
        return engine::construct<NumberBy>(duration, from, from + delta, std::move(callback));
    }

    void update(float t) override {
        if (m_target) m_pfnCallback(std::lerp(m_fFrom, m_fTo, t));
    }

private:
    float m_fFrom, m_fTo;
    Callback<float> m_pfnCallback;
};

// Counts from a start to an end, which it reaches exactly.
class NumberTo : public NumberBy {
public:
    using NumberBy::NumberBy;
    static NumberTo* create(float duration, float from, float to, Callback<float> callback) {
        return engine::construct<NumberTo>(duration, from, to, std::move(callback));
    }
};
