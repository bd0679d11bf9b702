#pragma once

#include <string>

#include "tools/pack/art/Paint.h"

// The colours of the Ember Vale.
namespace art {

inline constexpr Color kInk = rgb(0x0a0c18), kNight = rgb(0x141b30), kSlate = rgb(0x27334f), kSteel = rgb(0x56688f),
                       kEmber = rgb(0xf07a24), kGold = rgb(0xf2c460), kParchment = rgb(0xf6ecd4);

// A name of the palette or RRGGBB[AA], optionally followed by "/percent" of opacity. Throws on anything else.
Color parseColor(const std::string& text);
// Colours joined by ">".
std::vector<Color> parseColors(const std::string& text);

// Polished metal of that colour, lit from above.
Paint metal(Color color, Rect area);
// Lighter at the top and darker at the bottom.
Paint shaded(Color color, Rect area, float contrast = 0.3f);

}  // namespace art
