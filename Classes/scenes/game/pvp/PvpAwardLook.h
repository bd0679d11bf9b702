#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/Label.h"

// The parts of an exchange row that show its award; the marks may be null.
struct PvpAwardParts {
    engine::Node* container = nullptr;
    engine::Node* gradeBg = nullptr;
    engine::Label* name = nullptr;
    engine::Node* markDress = nullptr;
    engine::Node* markFrag = nullptr;
    engine::Node* markSoul = nullptr;
};

// Shows the icon, name, grade colour and mark of an award of the arena exchange or the tower's points shop. A kind
// without a look, or a record that the tables lack, leaves the row empty.
void showPvpAward(const PvpAwardParts& parts, unsigned type, unsigned id, unsigned count);

// Opens the detail of an award where it has one: items, and gundams with their pieces.
class GundamDelegate;
void viewPvpAward(GundamDelegate* delegate, unsigned type, unsigned id);
