#pragma once

#include "engine/scene/Node.h"

// Fades everything below `node`, but not the node itself.
inline void setDescendantsOpacity(engine::Node* node, std::uint8_t opacity) {
    for (engine::Node* child : node->getChildren()) {
        child->setOpacity(opacity);
        if (!child->isCascadeOpacityEnabled()) setDescendantsOpacity(child, opacity);
    }
}
