#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "utils/Core.h"

using engine::LayoutBinder;

// A screen, cell or widget whose nodes come from a layout. It overrides `bind` to name its members and callbacks.
// Decrypted layouts are cached, so a list may read its cell's layout by name for every cell.
class LayoutOwner : public engine::LayoutTarget {
public:
    using Bindings = std::function<void(LayoutBinder&)>;

    // The root, sized and placed against the design area, in which every screen and popup stands whatever the
    // window's shape. Null, with a logged error, after any fault: a layout that is missing or damaged, or that lacks
    // a member. An owner of several layouts can give each its own bindings, in place of `bind`.
    engine::Node* loadLayout(const std::string& name, Bindings bindings = {});

    // For an owner that is a node: loads the layout and adds its root. False, with nothing added, after any fault;
    // so once it is true, every member can be used.
    [[nodiscard]] bool addLayout(const std::string& name, Bindings bindings = {});

    // The layouts whose pictures the owner will show: its own and those of the cells and popups that it opens. Their
    // pictures start decoding before the first layout is read.
    virtual std::vector<std::string> layoutsAhead() const { return {}; }

private:
    void readAhead();

    bool m_readAhead = false;
};

// A layout without an owner, such as a widget's. Null, with a logged error, after any fault.
engine::Node* readLayout(const std::string& name);
// The size of that layout's root, as `readLayout` would make it; a root that is a plain node of a given size is not
// built for it. Zero after a fault.
engine::Size layoutSize(const std::string& name);

// Starts decoding the pictures and reading the animations that the layouts name, and painting the glyphs of their
// texts, for a screen that will be built soon. Returns the pictures.
std::vector<std::string> preloadLayoutPictures(const std::vector<std::string>& names);

template <class Root>
Root* readLayout(const std::string& name) {
    engine::Node* node = readLayout(name);
    auto* root = dynamic_cast<Root*>(node);
    if (node && !root) logError("layout {}: its root has the wrong type", name);
    return root;
}
