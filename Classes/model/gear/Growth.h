#pragma once

// The level curve that heroes and gear share. The order and width of every step match the server's arithmetic.
namespace growth {

// Above this level each further one adds the same amount.
inline constexpr unsigned kCurveTop = 180;
// Heroes, equipment and gundams may reach this many levels for each level of the player.
inline constexpr unsigned kLevelsPerPlayerLevel = 3;

// 1.05 to the power of a third of `steps`.
double power(unsigned steps);
// The same for the steps from level 1, which end at the top of the curve.
double powerAtLevel(unsigned level);
// What a stat has gained since level 1.
float gain(unsigned level, double scale, float rate);

// Cuts off the fraction; what does not fit saturates.
unsigned truncate(double value);

// The highest level that the player's own allows.
unsigned levelCap();
// The same for the highest level of the player, which bounds every level that the server sends.
unsigned highestLevel();
// A level past any that a hero or gear may reach (a script's -1, say) counts as the highest one, so that the curve's
// steps above its top stay few.
unsigned bounded(unsigned level);

}  // namespace growth
