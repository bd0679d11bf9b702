#include "scenes/game/RefusedTap.h"

#include <utility>

#include "engine/widget/MenuItem.h"
#include "utils/Core.h"

namespace {

// The button that a reply being handled answers, by its names.
std::string s_answering;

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

std::string readyTapName() {
#ifndef NDEBUG
    const engine::MenuItem* item = engine::MenuItem::activating();
    if (item && item->isEnabled() && item->isReady()) return nameOf(item);
#endif
    return {};
}

AnsweringTap::AnsweringTap(std::string name) : m_outer(std::exchange(s_answering, std::move(name))) {}

AnsweringTap::~AnsweringTap() { s_answering = std::move(m_outer); }

void checkRefusedTap([[maybe_unused]] std::string_view why) {
#ifndef NDEBUG
    std::string name = readyTapName();
    if (name.empty() && !engine::MenuItem::activating()) name = s_answering;
    if (!name.empty()) logError("the button \"{}\" looked ready, but its tap was refused: {}", name, why);
#endif
}
