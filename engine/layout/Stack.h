#pragma once

#include <span>
#include <vector>

#include "engine/widget/Label.h"

namespace engine {

// Lays its items out as a row, a column or a grid, and again whenever one changes its size.
class Stack : public Node {
public:
    struct Rules {
        unsigned columns = 0;  // 0 is a single row
        Size gap;
        Size size;  // a side of 0 fits the items
        TextAlignment alignment = TextAlignment::kCenter;
        VerticalAlignment verticalAlignment = VerticalAlignment::kCenter;
        bool spread = false;    // gaps grow until the items fill the size
        bool collapse = false;  // hidden items give up their place
    };

    explicit Stack(const Rules& rules) : m_rules(rules) {}
    static Stack* create(const Rules& rules) { return construct<Stack>(rules); }

    // Descendants whose parent's space is the stack's own.
    void setItems(std::span<Node* const> items);
    // Happens by itself before each drawing.
    void arrange();
    void visit() override;

private:
    struct Item {
        WeakRef<Node> node;
        std::optional<Size> size;  // as last arranged; nothing while it has no place
    };

    bool measure();
    void place(const std::vector<Node*>& nodes);

    Rules m_rules;
    std::vector<Item> m_items;
};

}  // namespace engine
