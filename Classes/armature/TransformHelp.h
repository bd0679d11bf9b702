#pragma once

#include "engine/base/Geometry.h"

namespace sp {

class Node;

// Converts between poses and matrices. Keeps no state, so the loader's thread may use it too.
class TransformHelp {
public:
    static void nodeToMatrix(const Node& node, engine::AffineTransform& matrix);
    // Sets position, skews and scales only.
    static void matrixToNode(const engine::AffineTransform& matrix, Node& node);
    // Expresses `node` in the space of `parent`, both being given in the same space.
    static void transformFromParent(Node& node, const Node& parent);
};

}  // namespace sp
