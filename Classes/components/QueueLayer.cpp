/*
 * Every removal runs the update that shows the next waiting node.
 */
#include "components/QueueLayer.h"

void QueueLayer::removeChild(Node* child, bool cleanup) {
    // Removing the child may release this layer, which update still needs.
    RefPtr<Node> held = this;
    DLayer::removeChild(child, cleanup);
    update(0);
}

void QueueLayer::update(float) {
    if (getChildrenCount() > 0) return;
    if (!m_waiting.empty()) {
        RefPtr<Node> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        show(next);
    }
    if (m_waiting.empty()) unscheduleUpdate();
}
