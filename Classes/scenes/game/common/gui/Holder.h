#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

// Empties a picture holder and puts the picture in it; either may be null.
inline void fillHolder(engine::Node* holder, engine::Node* picture) {
    if (!holder) return;
    holder->removeAllChildren();
    if (picture) holder->addChild(picture);
}

// For a member that only some layouts have.
inline void showIf(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Skips the null ones, which some layouts leave out.
inline void showAll(std::initializer_list<engine::Node*> nodes, bool visible) {
    for (engine::Node* node : nodes) showIf(node, visible);
}
