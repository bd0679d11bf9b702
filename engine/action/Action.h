#pragma once

#include "engine/base/RefPtr.h"

namespace engine {

class Node;

// A change to a node over time, started with Node::runAction. An action runs on one node at a time, and can be run
// again once it has ended.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    // Overriders call this first, then read their start values from the target.
    virtual void startWithTarget(Node* target);
    virtual void stop() { m_target = nullptr; }
    // The first step shows the start, so a slow frame before it does not swallow the action.
    virtual void step(float dt);
    // Shows the state at `t`, which runs from 0 to exactly 1; an easing may overshoot on the way.
    virtual void update(float t) = 0;
    virtual bool isDone() const { return m_stepped && m_elapsed >= m_duration; }

    // Null unless running.
    Node* getTarget() const { return m_target; }
    float getDuration() const { return m_duration; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

    Node* m_target = nullptr;

private:
    float m_duration = 0;
    double m_elapsed = 0;
    bool m_stepped = false;
    int m_tag = kNoTag;
};

// Base of the actions that take time; a subclass implements `update`.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration = 0) { setDuration(duration); }

    bool initWithDuration(float duration) {
        setDuration(duration);
        return true;
    }
};

class DelayTime : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    static DelayTime* create(float duration) { return construct<DelayTime>(duration); }

    void update(float) override {}
};

}  // namespace engine
