#include "engine/action/Composite.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Starts `action` when it is not running yet, shows it at `t`, and stops it at its end.
void play(Action* action, Node* target, float t, bool ends) {
    if (!action->getTarget()) action->startWithTarget(target);
    action->update(ends ? 1 : t);
    if (ends) action->stop();
}

}  // namespace

ActionGroup::ActionGroup(const std::vector<Action*>& actions) {
    for (Action* action : actions) {
        if (action) m_actions.emplace_back(action);
    }
}

void ActionGroup::stop() {
    for (Action* action : m_actions) {
        if (action->getTarget()) action->stop();
    }
    IntervalAction::stop();
}

Sequence::Sequence(const std::vector<Action*>& actions) : ActionGroup(actions) {
    float total = 0;
    for (Action* action : m_actions) total += action->getDuration();
    setDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionGroup::startWithTarget(target);
    m_current = 0;
    m_currentStart = 0;
}

void Sequence::update(float t) {
    Node* target = m_target;
    const float now = t * getDuration();
    while (m_current < m_actions.size()) {
        Action* action = m_actions[m_current];
        const float duration = action->getDuration();
        if (!m_target && duration > 0) return;
        if (t < 1 && duration > 0 && now < m_currentStart + duration) {
            play(action, target, (now - m_currentStart) / duration, false);
            return;
        }
        const std::size_t next = ++m_current;
        m_currentStart += duration;
        play(action, target, 1, true);
        if (m_current != next) return;  // a callback ran this sequence anew
    }
}

Spawn::Spawn(const std::vector<Action*>& actions) : ActionGroup(actions) {
    for (Action* action : m_actions) setDuration(std::max(getDuration(), action->getDuration()));
}

void Spawn::startWithTarget(Node* target) {
    ActionGroup::startWithTarget(target);
    for (Action* action : m_actions) action->startWithTarget(target);
}

void Spawn::update(float t) {
    const float now = t * getDuration();
    for (Action* action : m_actions) {
        if (!action->getTarget()) continue;
        const float duration = action->getDuration();
        const bool ends = t == 1 || duration == 0 || (duration < getDuration() && now >= duration);
        play(action, m_target, ends ? 1 : now / duration, ends);
    }
}

Repeat::Repeat(Action* action, unsigned times) : ActionGroup({action}), m_times(action ? times : 0) {
    if (action) setDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionGroup::startWithTarget(target);
    m_completed = 0;
}

void Repeat::update(float t) {
    const float rounds = t * static_cast<float>(m_times);
    while (m_target && m_completed < m_times) {
        const float progress = rounds - static_cast<float>(m_completed);
        const bool ends = progress >= 1;
        if (ends) ++m_completed;
        play(m_actions.front(), m_target, progress, ends);
        if (!ends) return;
    }
}

void RepeatForever::startWithTarget(Node* target) {
    ActionGroup::startWithTarget(target);
    m_roundTime = kNotStarted;
}

void RepeatForever::step(float dt) {
    if (m_actions.empty()) return;
    Action* action = m_actions.front();
    const float duration = action->getDuration();
    m_roundTime = m_roundTime == kNotStarted ? 0 : m_roundTime + dt;
    if (m_roundTime >= duration) {
        m_roundTime = duration > 0 ? std::fmod(m_roundTime, duration) : 0;
        play(action, m_target, 1, true);
    }
    if (m_target && duration > 0 && m_roundTime != kNotStarted) play(action, m_target, m_roundTime / duration, false);
}

void RepeatForever::update(float) { logError("an endless action cannot be part of another action"); }

}  // namespace engine
