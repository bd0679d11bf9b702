#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/Label.h"

class ItemBox;

// The parts of a view that show one title award; any may be null.
struct TitleAwardParts {
    engine::Node* grade = nullptr;
    engine::Node* container = nullptr;
    engine::Label* name = nullptr;
    engine::Label* count = nullptr;

    static TitleAwardParts of(ItemBox* box);
};

// Fills the parts with an award of the salary or a one-time reward. False, with nothing changed, for a drop type that
// has no display: only items, packages, equipment, coins, points and power do.
bool showTitleAward(const TitleAwardParts& parts, unsigned type, unsigned id, unsigned count);
