#include "engine/action/ActionManager.h"

#include <algorithm>
#include <limits>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager* ActionManager::main() {
    RefPtr<ActionManager>& slot = singletonSlot<ActionManager>();
    if (!slot) slot = RefPtr<ActionManager>::adopt(new ActionManager(Scheduler::main()));
    return slot;
}

ActionManager::ActionManager(Scheduler* scheduler) {
    scheduler->scheduleUpdate({this, &ActionManager::update}, std::numeric_limits<int>::min());
}

ActionManager::Runner* ActionManager::find(const Node* target) const {
    auto found = m_byTarget.find(target);
    return found == m_byTarget.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action) return;
    if (action->getTarget()) {
        logError("an action that is running cannot be run again");
        return;
    }
    Runner*& runner = m_byTarget[target];
    if (!runner) runner = m_runners.emplace_back(new Runner{target, {}, paused}).get();
    runner->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::retire(Runner& runner) {
    m_byTarget.erase(runner.target);
    runner.target = nullptr;
}

void ActionManager::removeAction(Action* action, Node* target) {
    Runner* runner = find(target);
    if (!runner) return;
    auto found = std::find(runner->actions.begin(), runner->actions.end(), action);
    if (found == runner->actions.end()) return;
    RefPtr<Action> held = std::move(*found);
    runner->actions.erase(found);
    if (runner->actions.empty()) retire(*runner);
    action->stop();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Runner* runner = find(target);
    if (!runner) return;
    retire(*runner);
    for (Action* action : std::exchange(runner->actions, {})) action->stop();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Runner* runner = find(target)) {
        for (Action* action : runner->actions) {
            if (action->getTag() == tag) return action;
        }
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Runner* runner = find(target);
    return runner ? static_cast<unsigned>(runner->actions.size()) : 0;
}

void ActionManager::setPaused(const Node* target, bool paused) {
    if (Runner* runner = find(target)) runner->paused = paused;
}

void ActionManager::step(Runner& runner, float dt) {
    RefPtr<Node> target = runner.target;
    m_stepping = runner.actions;
    for (Action* action : m_stepping) {
        if (runner.paused) break;
        if (action->getTarget() != target) continue;
        action->step(dt);
        if (action->isDone()) removeAction(action, target);
    }
    m_stepping.clear();
}

void ActionManager::update(float dt) {
    for (std::size_t i = 0, count = m_runners.size(); i < count; ++i) {
        Runner& runner = *m_runners[i];
        if (runner.target && !runner.paused) step(runner, dt);
    }
    std::erase_if(m_runners, [](const auto& runner) { return !runner->target; });
}

}  // namespace engine
