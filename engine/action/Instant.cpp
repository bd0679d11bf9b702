/*
 * Each instant action does its work in update, whatever the time passed, while callAfter chains a
 * delay and a callback into one sequence.
 */
#include "engine/action/Instant.h"

#include "engine/action/Composite.h"
#include "engine/scene/Node.h"

namespace engine {

void Show::update(float) { m_target->setVisible(true); }

void Hide::update(float) { m_target->setVisible(false); }

void RemoveSelf::update(float) { m_target->removeFromParent(); }

Action* callAfter(float seconds, Callback<Node*> callback) {
    return Sequence::create({DelayTime::create(seconds), CallFunc::create(std::move(callback))});
}

}  // namespace engine
