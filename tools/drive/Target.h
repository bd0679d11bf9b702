#pragma once

#include <memory>

#include "tools/drive/Inspect.h"

namespace drive {

// Something on the screen that a scenario names.
struct Target {
    std::string name;                // a member, callback or class name, or a whole text
    std::string containing;          // a part of its text
    std::unique_ptr<Target> within;  // one of its ancestors
    std::unique_ptr<Target> near;    // keeps the matches closest to it in the tree, such as those of its row
    int index = 1;
    bool indexed = false;  // as an ancestor, only the one of that index counts

    // The visible matches, in reading order. Those that nothing covers, if there are any.
    std::vector<Node*> matches() const;
    // Null when there are fewer than `index`. With `preferButtons`, other matches count only when there is no button.
    Node* find(bool preferButtons = false) const;
    // Why `find` gave null.
    std::string explainAbsence() const;
    std::string toString() const;
};

}  // namespace drive
