/*
 * Turns the position properties into an anchor and a point, one axis at a time. A length for `x`
 * or `y` wins over the edges, and edges win over the defaults. The node's size and scale are read
 * here, so both must be set before placeNode() runs.
 */
#include "engine/layout/Placement.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Placed {
    float anchor, position;
};

Placed placeAlong(Axis axis, const Node* node, const LayoutProperties& properties, bool isRoot) {
    bool horizontal = axis == Axis::kHorizontal;
    auto along = [horizontal](float x, float y) { return horizontal ? x : y; };
    auto given = properties.find<Point>("anchor");
    auto anchorOr = [&](float fallback) { return given ? along(given->x, given->y) : fallback; };
    if (auto position = properties.length(horizontal ? "x" : "y", axis)) return {anchorOr(0.5f), *position};

    auto low = properties.length(horizontal ? "left" : "bottom", axis);
    auto high = properties.length(horizontal ? "right" : "top", axis);
    if (isRoot && !low && !high) return {anchorOr(0), 0};

    // Anchored at its edge, a label grows away from it.
    float natural = low && !high ? 0 : high && !low ? 1 : 0.5f;
    float room = along(properties.parentSize().width, properties.parentSize().height);
    // Left 20 and right 100 in a room of 400 give the middle of 20 and 300, which is 160; right 30
    // alone gives 370.
    float point = std::lerp(low.value_or(0), room - high.value_or(0), natural);
    if (!given || (!low && !high)) return {anchorOr(natural), point};
    Size size = node->getContentSize();
    float extent = along(size.width * node->getScaleX(), size.height * node->getScaleY());
    // Another anchor shifts the point so that the edge holds: left 10, extent 100 and anchor 0.5
    // give 10 + 0.5 * 100 = 60.
    return {anchorOr(natural), point + (anchorOr(natural) - natural) * extent};
}

}  // namespace

void placeNode(Node* node, const LayoutProperties& properties, bool isRoot) {
    Placed x = placeAlong(Axis::kHorizontal, node, properties, isRoot);
    Placed y = placeAlong(Axis::kVertical, node, properties, isRoot);
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint({x.anchor, y.anchor});
    node->setPosition(x.position, y.position);
}

}  // namespace engine
