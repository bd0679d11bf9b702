#pragma once

#include <deque>

#include "components/DLayer.h"

// Shows waiting nodes one after the other. Nodes cannot be added as children from outside.
class QueueLayer : public DLayer {
public:
    using DLayer::addChild;
    void addChild(Node*, int, int) override {}
    // The next node follows in the same frame.
    void removeChild(Node* child, bool cleanup = true) override;
    // Shows the next node unless one is on show.
    void update(float dt) override;
    // Nothing is on show or waiting.
    bool isIdle() const { return getChildrenCount() == 0 && m_waiting.empty(); }

protected:
    void show(Node* node) { DLayer::addChild(node, 0, kNoTag); }

    std::deque<RefPtr<Node>> m_waiting;
};
