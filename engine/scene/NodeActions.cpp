/*
 * Hands a node's actions to its own manager, or to the main one if it has none, and pauses them
 * together with its timers. The first `runAction` sets `m_hasRunActions`, and nothing here clears
 * it. Until then, stopping, pausing and resuming leave the manager alone.
 */
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager* Node::getActionManager() const {
    return m_actionManager ? m_actionManager.get() : ActionManager::main();
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == getActionManager()) return;
    // Must precede the assignment, since it finds the old manager through `getActionManager`.
    stopAllActions();
    m_actionManager = manager;
}

Action* Node::runAction(Action* action) {
    m_hasRunActions = true;
    // Off stage the action is added paused, and `onEnter` sets it going.
    getActionManager()->addAction(action, this, !m_running);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) { getActionManager()->removeAction(action, this); }

void Node::stopAllActions() {
    if (m_hasRunActions) getActionManager()->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() const { return getActionManager()->numberOfRunningActionsInTarget(this); }

void Node::pauseSchedulerAndActions() {
    getScheduler()->pauseTarget(this);
    if (m_hasRunActions) getActionManager()->setPaused(this, true);
}

void Node::resumeSchedulerAndActions() {
    getScheduler()->resumeTarget(this);
    if (m_hasRunActions) getActionManager()->setPaused(this, false);
}

}  // namespace engine
