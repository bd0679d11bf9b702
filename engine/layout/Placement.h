#pragma once

namespace engine {

class LayoutProperties;
class Node;

// Sets anchor and position from `x`, `y`, the edges and `anchor`. Along an axis without any, a root starts at its
// corner and any other node is centred.
void placeNode(Node* node, const LayoutProperties& properties, bool isRoot);

}  // namespace engine
