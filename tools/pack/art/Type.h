#pragma once

#include <string>

#include "tools/pack/art/Canvas.h"

// Letters and colour emoji from the system's fonts. These throw when a font or a character is missing.
namespace art {

enum class Face { kSans, kSerif };

// Bold text whose baseline starts at the origin; `size` is the font size.
Shape text(const std::string& line, float size, Face face = Face::kSans);
// How far the pen moves over the text.
float textAdvance(const std::string& line, float size, Face face = Face::kSans);
// The shape moved so that the middle of its bounds lies at `center`.
Shape centered(const Shape& shape, Point center);

// About 128 pixels across, cropped to what is painted.
Canvas emoji(const std::string& character);

}  // namespace art
