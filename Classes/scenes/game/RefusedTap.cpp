#include "scenes/game/RefusedTap.h"

#include "engine/widget/MenuItem.h"
#include "utils/Core.h"

namespace {

// The member name of the button, or of the widget that holds it.
[[maybe_unused]] std::string nameOf(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->getName().empty()) return node->getName();
    }
    return "unnamed";
}

}  // namespace

void checkRefusedTap([[maybe_unused]] std::string_view why) {
#ifndef NDEBUG
    const engine::MenuItem* item = engine::MenuItem::activating();
    if (item && item->isEnabled() && item->isReady())
        logError("the button \"{}\" looked ready, but its tap was refused: {}", nameOf(item), why);
#endif
}
