#pragma once

#include <string>

#include "model/stars/StarInfo.h"

namespace engine {
class Node;
}

// How every star screen writes a star's numbers.
namespace stars {

// The stat that grows with the level: attack, else defence, else hp, else none.
StarPropType starMainPropType(const StarBaseInfo* base);
// Six significant digits, cut two places after the point: 3.14159 is "3.14", 100 is "100".
std::string formatStarValue(float value);
// "+120" of the main stat at the star's level.
std::string mainPropText(const StarCurInfo* star);
// The percentage stat, or an empty text when the star has none.
std::string addPropText(const StarCurInfo* star);
// A summed stat of a side, as the label of that stat writes it.
std::string sumPropText(StarPropType prop, float sum);
// The icon, grade colour and quality frame of a star into their holders; any may be null.
void showStarIcon(engine::Node* holder, const StarCurInfo* star);
void showStarQuality(engine::Node* holder, const StarCurInfo* star);
void tintStarGrade(engine::Node* node, const StarCurInfo* star);

}  // namespace stars
