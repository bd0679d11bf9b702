#pragma once

#include "tools/pack/art/Picture.h"

// What the painted things share; each is designed in a square of 200.
namespace art {

inline constexpr Color kWood = rgb(0x8a562e);

// A piece with a dark rim, shaded from above and bevelled.
void part(Canvas& canvas, const Shape& shape, Color color);
// The shape and its mirror image across the middle.
Shape both(const Shape& left);

// A traveller's kit and the lore of the Vale, in their own colours; `color` picks out a detail.
extern const std::span<const std::pair<const char*, Painter>> kSupplies;
// The faces that players send each other, gold leaning towards that colour.
extern const std::span<const std::pair<const char*, Painter>> kFaces;

}  // namespace art
