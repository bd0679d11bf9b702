#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;
class Scheduler;

// Steps the actions of nodes, in the order in which the nodes got them. A node is held while its actions run, and
// anything may be added or removed from inside an action. Nodes reach it through runAction and its relatives.
class ActionManager : public Object {
public:
    // The one on the main scheduler.
    static ActionManager* main();
    // One that follows the time scale of `scheduler`, ahead of everything else on it.
    static ActionManager* create(Scheduler* scheduler) { return construct<ActionManager>(scheduler); }
    explicit ActionManager(Scheduler* scheduler);

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // The earliest with that tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void setPaused(const Node* target, bool paused);

    void update(float dt);

private:
    struct Runner {
        Node* target;  // null once it has no actions left
        std::vector<RefPtr<Action>> actions;
        bool paused;
    };

    Runner* find(const Node* target) const;
    void retire(Runner& runner);
    void step(Runner& runner, float dt);

    std::vector<std::unique_ptr<Runner>> m_runners;
    std::unordered_map<const Node*, Runner*> m_byTarget;
    std::vector<RefPtr<Action>> m_stepping;
};

}  // namespace engine
