/*
 * Measures the items, and places them in columns and rows when a measured size differs from the
 * last one. Each visit() runs arrange() before drawing; measure() first lets nested stacks settle,
 * then place() sizes the lanes, the stack itself and the item positions.
 */
#include "engine/layout/Stack.h"

#include <numeric>

namespace engine {
namespace {

// The columns or the rows of a stack.
struct Lanes {
    std::vector<float> extents;
    float gap = 0, share = 0, total = 0, start = 0;

    // Settles the whole length, which is `given` unless that is 0.
    void fit(float given, bool spread) {
        float sum = std::accumulate(extents.begin(), extents.end(), 0.f);
        float gaps = std::max<float>(extents.size(), 1) - 1;
        // Extents 30 and 50 in a given 200 get a gap of 120 when spread. With a fixed gap of 10
        // they leave 110 free, of which `share` goes ahead of the first lane: 55 for 0.5.
        if (spread && given > 0 && gaps > 0) gap = (given - sum) / gaps;
        total = given > 0 ? given : sum + gap * gaps;
        start = (total - sum - gap * gaps) * share;
    }

    // Where an item of that extent begins in its lane.
    float offset(std::size_t lane, float extent) const {
        float before = std::accumulate(extents.begin(), extents.begin() + lane, 0.f);
        return start + before + gap * lane + (extents[lane] - extent) * share;
    }
};

}  // namespace

void Stack::setItems(std::span<Node* const> items) {
    m_items.clear();
    for (Node* node : items) m_items.push_back({node, std::nullopt});
    // With no item in place, measure() finds no change and place() is not run, so the size has to
    // be set here.
    setContentSize(m_rules.size);
    arrange();
}

void Stack::visit() {
    if (isVisible()) arrange();
    Node::visit();
}

// Scale and position are not watched, so that an item can be animated in its place.
bool Stack::measure() {
    bool changed = false;
    for (Item& item : m_items) {
        Node* node = item.node;
        // An inner stack's size follows from its own items, so it is arranged before it is
        // measured.
        if (auto* inner = dynamic_cast<Stack*>(node)) inner->arrange();
        bool placed = node && node->getParent() && (node->isVisible() || !m_rules.collapse);
        auto size = placed ? std::optional(node->getContentSize()) : std::nullopt;
        // An item that is gone, detached or collapsed has no size, so losing or regaining its
        // place counts as a change too.
        changed |= std::exchange(item.size, size) != size;
    }
    return changed;
}

void Stack::arrange() {
    if (!measure()) return;
    std::vector<Node*> nodes;
    for (const Item& item : m_items) {
        if (item.size) nodes.push_back(item.node);
    }
    place(nodes);
}

void Stack::place(const std::vector<Node*>& nodes) {
    // At least 1, as it divides below even when no item has a place. Five items in 2 columns make
    // (5 + 2 - 1) / 2 = 3 rows.
    std::size_t perRow = std::max<std::size_t>(1, m_rules.columns ? m_rules.columns : nodes.size());
    Lanes columns{std::vector<float>(std::min(perRow, nodes.size())), m_rules.gap.width, int(m_rules.alignment) / 2.f};
    Lanes rows{std::vector<float>((nodes.size() + perRow - 1) / perRow), m_rules.gap.height,
               int(m_rules.verticalAlignment) / 2.f};
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        Size size = nodes[index]->boundingBox().size;
        columns.extents[index % perRow] = std::max(columns.extents[index % perRow], size.width);
        rows.extents[index / perRow] = std::max(rows.extents[index / perRow], size.height);
    }
    columns.fit(m_rules.size.width, m_rules.spread);
    rows.fit(m_rules.size.height, m_rules.spread);
    setContentSize({columns.total, rows.total});

    for (std::size_t index = 0; index < nodes.size(); ++index) {
        Rect box = nodes[index]->boundingBox();
        // Rows count from the top while y grows upwards: in a total of 100, a first row of 30 at
        // offset 0 has its corner at y 70.
        Point corner(columns.offset(index % perRow, box.size.width),
                     rows.total - rows.offset(index / perRow, box.size.height) - box.size.height);
        // Moves by the distance between the box's corner and its goal, so the item's anchor and
        // scale need no handling.
        nodes[index]->setPosition(nodes[index]->getPosition() + corner - box.origin);
    }
}

}  // namespace engine
