#include "scenes/game/RefusedTap.h"

#include <string>

#include "engine/widget/MenuItem.h"
#include "utils/Core.h"

namespace {

// The names of the button and of the two nearest named nodes around it, innermost last, as a scenario targets them.
[[maybe_unused]] std::string nameOf(const engine::Node* node) {
    std::string names;
    for (int named = 0; node && named < 3; node = node->getParent()) {
        if (node->getName().empty()) continue;
        names = named++ ? node->getName() + " / " + names : node->getName();
    }
    return names.empty() ? "unnamed" : names;
}

}  // namespace

void checkRefusedTap([[maybe_unused]] std::string_view why) {
#ifndef NDEBUG
    const engine::MenuItem* item = engine::MenuItem::activating();
    if (item && item->isEnabled() && item->isReady())
        logError("the button \"{}\" looked ready, but its tap was refused: {}", nameOf(item), why);
#endif
}
