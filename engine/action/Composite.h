#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace engine {

// Base of the actions that are made of others. Null entries are left out.
class ActionGroup : public IntervalAction {
public:
    void stop() override;

protected:
    explicit ActionGroup(const std::vector<Action*>& actions);

    std::vector<RefPtr<Action>> m_actions;
};

// One after the other; a long frame skips none. When a step stops the sequence, as by removing the node, only the
// instant actions right behind that step still run.
class Sequence : public ActionGroup {
public:
    explicit Sequence(const std::vector<Action*>& actions);
    static Sequence* create(const std::vector<Action*>& actions) { return construct<Sequence>(actions); }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::size_t m_current = 0;
    float m_currentStart = 0;
};

// All at once; it lasts as long as the longest.
class Spawn : public ActionGroup {
public:
    explicit Spawn(const std::vector<Action*>& actions);
    static Spawn* create(const std::vector<Action*>& actions) { return construct<Spawn>(actions); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
};

class Repeat : public ActionGroup {
public:
    Repeat(Action* action, unsigned times);
    static Repeat* create(Action* action, unsigned times) { return construct<Repeat>(action, times); }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    unsigned m_times, m_completed = 0;
};

// Completes at most one round in a frame. It has no duration, so it cannot be part of another action.
class RepeatForever : public ActionGroup {
public:
    explicit RepeatForever(Action* action) : ActionGroup({action}) {}
    static RepeatForever* create(Action* action) { return construct<RepeatForever>(action); }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float) override;
    bool isDone() const override { return m_actions.empty(); }

private:
    static constexpr float kNotStarted = -1;
    float m_roundTime = kNotStarted;
};

}  // namespace engine
