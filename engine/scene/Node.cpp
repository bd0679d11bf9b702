/*
 * Links nodes into a tree, takes them on and off stage, and draws them in order. Stage events
 * start at a node and pass down through `forEachChild`, which allows for callbacks that change the
 * tree meanwhile. Changes of order only mark the parent unsorted, and `visitContents` sorts before
 * it next draws. The parent pointer is a plain one, so the code here clears it when either side
 * goes.
 */
#include "engine/scene/Node.h"

#include <tuple>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// One count for all nodes, so a number taken later is larger whichever parent it is for.
std::uint64_t arrivals = 0;

// Visits the children that are there at the start and still there at their turn.
template <class Visit>
void forEachChild(Node* parent, Visit visit) {
    if (parent->getChildren().empty()) return;
    // A visit may drop the last other reference to the parent, which the loop still compares
    // against.
    RefPtr<Node> held = parent;
    for (Node* child : parent->copyChildren()) {
        if (child->getParent() == parent) visit(child);
    }
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    // A child that something else holds outlives this node, and would be left with a dangling
    // parent.
    for (Node* child : m_children) child->m_parent = nullptr;
}

ArrayOf<Node> Node::copyChildren() const {
    ArrayOf<Node> copy;
    copy.addAll(m_children);
    return copy;
}

Node* Node::getChildByTag(int tag) const {
    return m_children.find([tag](Node* child) { return child->m_tag == tag; });
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return logError("cannot add a null child");
    if (child->m_parent) return logError("cannot add a child that has a parent");
    // Starts at this node itself, so adding a node to itself is refused too.
    for (Node* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child) return logError("cannot add a node below itself");
    }
    // The callbacks below run subclass code, which may release either node.
    RefPtr<Node> held = child, self = this;
    m_children.add(child);
    child->m_parent = this;
    child->m_tag = tag;
    child->m_zOrder = zOrder;
    // Needs `m_parent` set already, since it marks the parent unsorted.
    child->setOrderOfArrival(++arrivals);
    child->inheritLooks();
    // Under a parent that is off stage the child waits, and enters with the parent's own
    // `onEnter`.
    if (m_running) child->onEnter();
    // The child's `onEnter` may have taken it off again, hence the second look at `m_running`.
    // While the parent is unsettled, its own call will pass this on.
    if (m_settled && child->m_running && !child->m_settled) child->onEnterTransitionDidFinish();
}

bool Node::draws(const Node* other) const {
    // Without recursion, since a script can make a tree deeper than the stack; a node drawn twice is walked once.
    std::vector<const Node*> pending{this};
    std::unordered_set<const Node*> seen{this};
    auto reach = [&](const Node* node) {
        if (node && seen.insert(node).second) pending.push_back(node);
    };
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node == other) return true;
        for (Node* child : node->m_children) reach(child);
        reach(node->drawnBesideChildren());
    }
    return false;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    RefPtr<Node> held = child, self = this;
    // Off the list first, so that a removal from inside `onExit` finds nothing to do; the parent stays known to it.
    int index = m_children.indexOf(child);
    // A nested removal gets past the parent check above, and stops here.
    if (index < 0) return;
    m_children.removeAt(index);
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    // With no parent the inherited colour is white and the opacity 255, so the node shows its own
    // again.
    child->inheritLooks();
}

void Node::removeAllChildren(bool cleanup) {
    // Named with its class, so a subclass's override of `removeChild` is not called for these.
    forEachChild(this, [&](Node* child) { Node::removeChild(child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// Even an unchanged z order moves the node behind its equals: of siblings with arrivals 1 and 2,
// the first becomes 3 and is drawn last.
void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    setOrderOfArrival(++arrivals);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (child && child->m_parent == this) child->Node::setZOrder(zOrder);
}

void Node::setVertexZ(float z) {
    m_vertexZ = z;
    if (m_parent) m_parent->m_unsorted = true;
}

void Node::setOrderOfArrival(std::uint64_t order) {
    m_arrival = order;
    if (m_parent) m_parent->m_unsorted = true;
}

void Node::sortAllChildren() {
    if (!std::exchange(m_unsorted, false)) return;
    // Arrival settles ties of both z values, so the result does not hang on the sort being stable.
    m_children.sort([](Node* a, Node* b) {
        return std::tie(a->m_zOrder, a->m_vertexZ, a->m_arrival) < std::tie(b->m_zOrder, b->m_vertexZ, b->m_arrival);
    });
}

void Node::onEnter() {
    // Set before the children are visited: one added by a callback then enters through `addChild`,
    // and the loop skips it as already running.
    m_running = true;
    resumeSchedulerAndActions();
    forEachChild(this, [this](Node* child) {
        // A child's `onEnter` may take this node off stage, and the remaining children must then
        // stay off.
        if (m_running && !child->m_running) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    // A node that left the stage before this call stays unsettled.
    m_settled = m_running;
    forEachChild(this, [](Node* child) {
        if (child->m_running && !child->m_settled) child->onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    // Cleared first, so that a child added during the exit is not entered.
    m_running = m_settled = false;
    pauseSchedulerAndActions();
    forEachChild(this, [](Node* child) {
        if (child->m_running) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(this, [](Node* child) { child->cleanup(); });
}

void Node::setScheduler(Scheduler* scheduler) {
    if (scheduler == getScheduler()) return;
    // Before the assignment, because it reaches the old scheduler through `getScheduler`.
    unscheduleAll();
    m_scheduler = scheduler;
}

void Node::schedule(Scheduler::Tick tick, float interval, unsigned repeat, float delay) {
    // The last argument starts the timer paused when the node is off stage; `onEnter` resumes it.
    getScheduler()->schedule(std::move(tick), interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(Scheduler::Tick tick, float delay) {
    getScheduler()->scheduleOnce(std::move(tick), delay, !m_running);
}

void Node::scheduleUpdate(int priority) { getScheduler()->scheduleUpdate({this, &Node::update}, priority, !m_running); }

void Node::visit() {
    // A zero scale flattens the node and its whole subtree to nothing, so neither is drawn.
    if (!m_visible || m_scale.x == 0 || m_scale.y == 0) return;
    if (m_layoutStale) refreshLayout();
    AffineTransform local = nodeToParentTransform();
    if (m_cameraEye != Vector3()) {
        Point anchor = getAnchorPointInPoints();
        // Makes the anchor the origin for the view, then moves it back: with an anchor at (50,
        // 25), shift by (-50, -25), view, shift by (50, 25), and only then the node's own
        // transform.
        local = AffineTransform{.tx = -anchor.x, .ty = -anchor.y}
                    .then(viewFromEye(m_cameraEye))
                    .then({.tx = anchor.x, .ty = anchor.y})
                    .then(local);
    }
    TransformScope space(local);
    visitContents();
}

void Node::visitContents() {
    if (m_children.empty()) return draw();
    sortAllChildren();
    bool drawn = false;
    for (RefPtr<Node> child : m_children) {
        // Draws the node once, before the first child that is not negative: z orders -1, 0, 2 give
        // child, node, child, child.
        if (child->m_zOrder >= 0 && !std::exchange(drawn, true)) draw();
        child->visit();
    }
    // Every child had a negative z order, so the node comes last.
    if (!drawn) draw();
}

}  // namespace engine
