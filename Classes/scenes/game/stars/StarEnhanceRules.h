#pragma once

namespace stars {
class StarCurInfo;

// At the highest level that any player level allows.
bool isAtLastLevel(const StarCurInfo* star);
// At the level that the player's level allows, with a higher one to come: says at which player level, and is true.
bool refuseAtLevelCap(const StarCurInfo* star);

}  // namespace stars
