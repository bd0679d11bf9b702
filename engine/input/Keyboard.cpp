/*
 * Keeps a list of living delegates, maintained by their constructors and destructors, and calls a
 * notice on each.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<KeyboardDelegate*>& delegates() {
    static auto& all = *new std::vector<KeyboardDelegate*>;
    return all;
}

}  // namespace

KeyboardDelegate::KeyboardDelegate() { delegates().push_back(this); }

KeyboardDelegate::~KeyboardDelegate() { std::erase(delegates(), this); }

void KeyboardDelegate::broadcast(Notice notice, const KeyboardInfo& info) {
    // Walks a copy, as a notice may add or destroy delegates; those destroyed meanwhile are
    // skipped.
    for (KeyboardDelegate* delegate : std::vector(delegates())) {
        if (std::ranges::count(delegates(), delegate)) (delegate->*notice)(info);
    }
}

}  // namespace engine
