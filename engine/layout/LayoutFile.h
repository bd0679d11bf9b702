#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Holds a layout that is nested in another.
class LayoutFile : public Node {
public:
    static LayoutFile* create() { return make<LayoutFile>(); }

    Node* getFileNode() const { return m_content; }
    void setFileNode(Node* content) {
        RefPtr<Node> next = content;
        if (m_content) m_content->removeFromParent();
        m_content = next;
        if (next) addChild(next);
    }

private:
    RefPtr<Node> m_content;
};

}  // namespace engine
