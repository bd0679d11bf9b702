/*
 * Computes the change from one pose to another, taking a full turn off skew differences that
 * exceed half a turn.
 */
#include "armature/FrameData.h"

#include <numbers>

namespace sp {
namespace {

// Corrects by one turn at most: a skew from 3.0 to -3.0 differs by -6.0, which becomes about
// 0.283.
float shortWay(float angle) {
    constexpr double kHalfTurn = std::numbers::pi;
    if (angle > kHalfTurn) angle -= 2 * kHalfTurn;
    if (angle < -kHalfTurn) angle += 2 * kHalfTurn;
    return angle;
}

}  // namespace

void Node::subtract(const Node* from, const Node* to) {
    x = to->x - from->x;
    y = to->y - from->y;
    scaleX = to->scaleX - from->scaleX;
    scaleY = to->scaleY - from->scaleY;
    skewX = shortWay(to->skewX - from->skewX);
    skewY = shortWay(to->skewY - from->skewY);
    pivotX = to->pivotX - from->pivotX;
    pivotY = to->pivotY - from->pivotY;
    // One tinted end is enough, since the channels of an untinted pose default to 255.
    if (from->usesColor || to->usesColor) {
        red = to->red - from->red;
        green = to->green - from->green;
        blue = to->blue - from->blue;
        alpha = to->alpha - from->alpha;
        usesColor = true;
    }
}

}  // namespace sp
