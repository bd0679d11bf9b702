/*
 * Hit tests for sprites and points along Bezier curves and arcs.
 */
#include "armature/UtilMath.h"

#include "engine/scene/Node.h"

namespace sp {

using engine::Point;

bool isSpriteContainPoint(const engine::Node* sprite, Point world, Point& local) {
    // Filled in even when the answer is false.
    local = sprite->convertToNodeSpace(world);
    return isSpriteContainPoint(sprite, world);
}

bool isSpriteContainPoint(const engine::Node* sprite, Point world) { return sprite->containsWorldPoint(world); }

Point bezierTo(float t, Point p0, Point p1, Point p2) {
    const float rest = 1 - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return p0 * (rest * rest) + p1 * (2 * t * rest) + p2 * (t * t);
}

Point bezierTo(float t, Point p0, Point p1, Point p2, Point p3) {
    // A cubic curve is the blend of the two quadratic ones over its first and last three points.
    return bezierTo(t, p0, p1, p2) * (1 - t) + bezierTo(t, p1, p2, p3) * t;
}

Point circleTo(float t, Point center, float radius, float startAngle, float sweep) {
    const float angle = startAngle + sweep * t;
    return center + Point(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace sp
