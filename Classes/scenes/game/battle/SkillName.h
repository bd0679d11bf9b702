#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

// One letter of a skill's name, at the size at which it rests: how far the next letter of its column (or the next line)
// stands below it, how wide it is, whether it is a blank between words, and whether it is of a script written top to
// bottom, as Han letters are.
struct NameLetter {
    float step = 0;
    float width = 0;
    bool isBlank = false;
    bool isUpright = false;
};

// Whether a letter is of a script that may stand one letter under the other.
bool isUprightLetter(char32_t letter);

// Where the letters of a skill's name stand, from the first letter's place, and the scale that they all take.
struct NameColumns {
    std::vector<std::optional<engine::Point>> places;  // nothing for a blank at which a column breaks
    float fit = 1;
    float height = 0;  // of the tallest column, at that scale
};

// A name of upright letters that fits into `room` is one column down from its first letter. A longer one breaks between
// words into columns side by side, read from the left, centred under its first letter's place. Any other name is
// written in lines, its words side by side while a line has room, each line centred under the first letter's place.
// What still does not fit is shrunk only as much as it must be.
NameColumns arrangeName(const std::vector<NameLetter>& letters, engine::Size room);
