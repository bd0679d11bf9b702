/*
 * Computes a node's transforms and the areas it covers, on demand. Setters only mark the layout,
 * shape or transform stale, and the getters bring them up to date. Layout comes first, because the
 * size fixes the anchor in points, and that fixes the origin.
 */
#include "engine/scene/Node.h"

namespace engine {

Point Node::getAnchorPointInPoints() const {
    const Size& size = getContentSize();
    return {size.width * m_anchorPoint.x, size.height * m_anchorPoint.y};
}

void Node::refreshLayout() const {
    // Cleared first, or an `updateLayout` that asks for the content size would call itself without
    // end.
    m_layoutStale = false;
    const_cast<Node*>(this)->updateLayout();
}

void Node::refreshLayouts() const {
    if (m_layoutStale) refreshLayout();
    for (const Node* child : m_children) {
        if (child->m_visible) child->refreshLayouts();
    }
}

void Node::refreshTransform() const {
    // May run `updateLayout`, which can mark the transform stale again; that is why the mark is
    // cleared only at the end.
    Point anchor = getAnchorPointInPoints();
    // A mere move keeps the old shape and spares the trigonometry.
    if (std::exchange(m_shapeStale, false)) {
        m_shape = {.a = m_scale.x, .d = m_scale.y};
        if (m_rotation != Point()) {
            float x = toRadians(m_rotation.x), y = toRadians(m_rotation.y);
            // At 90 degrees for both, (1, 0) goes to (0, -1), which is clockwise with y up.
            m_shape = m_shape.then({std::cos(y), -std::sin(y), std::sin(x), std::cos(x)});
        }
        if (m_skew != Point()) {
            // Skew acts before scale and rotation.
            m_shape = AffineTransform{1, std::tan(toRadians(m_skew.y)), std::tan(toRadians(m_skew.x)), 1}.then(m_shape);
        }
    }
    // Size 100 by 50, anchor (0.5, 0.5), scale 2, position (200, 100): the anchor (50, 25) is
    // shaped to (100, 50), so the origin is (100, 50). With the anchor ignored it is (150, 75).
    Point origin = m_position + (m_ignoreAnchor ? anchor : Point()) - m_shape.apply(anchor);
    m_transform = {m_shape.a, m_shape.b, m_shape.c, m_shape.d, origin.x, origin.y};
    if (m_additionalTransform) m_transform = m_transform.then(*m_additionalTransform);
    m_transformStale = false;
}

AffineTransform Node::nodeToParentTransform() const {
    if (m_transformStale) refreshTransform();
    return m_transform;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    for (Node* node = m_parent; node; node = node->m_parent) transform = transform.then(node->nodeToParentTransform());
    return transform;
}

Point Node::convertToWorldSpaceAR(const Point& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Point Node::convertToNodeSpaceAR(const Point& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

std::optional<Rect> Node::worldExtent() const {
    // A node with a size answers for itself, even where its children reach beyond it.
    if (!Rect({}, getContentSize()).isEmpty()) return worldBoundingBox();
    std::optional<Rect> extent;
    for (Node* child : getChildren()) {
        auto part = child->isVisible() ? child->worldExtent() : std::nullopt;
        if (part) extent = extent ? extent->unionWith(*part) : *part;
    }
    return extent;
}

bool Node::containsWorldPoint(const Point& world) const {
    return Rect({}, getContentSize()).containsPoint(convertToNodeSpace(world));
}

}  // namespace engine
