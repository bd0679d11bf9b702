#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

// One letter of a skill's name, at the size at which it rests: how far the next letter of its column stands below it,
// how wide it is, and whether it is a blank between words.
struct NameLetter {
    float step = 0;
    float width = 0;
    bool isBlank = false;
};

// Where the letters of a skill's name stand, from the first letter's place, and the scale that they all take.
struct NameColumns {
    std::vector<std::optional<engine::Point>> places;  // nothing for a blank at which a column breaks
    float fit = 1;
    float height = 0;  // of the tallest column, at that scale
};

// A name that fits into `room` is one column down from its first letter. A longer one breaks between words into
// columns side by side, read from the left, centred under its first letter's place; what still does not fit is shrunk
// only as much as it must be.
NameColumns arrangeName(const std::vector<NameLetter>& letters, engine::Size room);
