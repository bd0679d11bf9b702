#pragma once

#include <array>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

// The place holders of one side's fighters, by position 1 to 9: three to a column, the front column (positions 1 to
// 3) nearest the middle, each column as middle, top and bottom row.
using FieldPlaces = std::array<engine::RefPtr<engine::Node>, 10>;

// Spaces and scales the side's occupied columns so that no fighter's figure reaches into another's place, whatever
// the line-up's size; `right` for the side that faces left.
void arrangeSide(const FieldPlaces& places, bool right);
