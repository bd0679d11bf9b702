#include "engine/action/Action.h"

namespace engine {
namespace {

// Frame times do not add up exactly; an action this close to its end has reached it.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_elapsed = 0;
    m_stepped = false;
}

void Action::step(float dt) {
    if (m_stepped) m_elapsed += dt;
    m_stepped = true;
    if (m_elapsed + kTimeTolerance >= m_duration) {
        m_elapsed = m_duration;
        update(1);
    } else {
        update(static_cast<float>(m_elapsed / m_duration));
    }
}

}  // namespace engine
