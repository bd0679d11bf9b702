#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace sp {

// `local` receives the point in the sprite's space.
bool isSpriteContainPoint(const engine::Node* sprite, engine::Point world, engine::Point& local);
bool isSpriteContainPoint(const engine::Node* sprite, engine::Point world);

// Points along curves, for `t` from 0 to 1. Angles are in radians.
engine::Point bezierTo(float t, engine::Point p0, engine::Point p1, engine::Point p2);
engine::Point bezierTo(float t, engine::Point p0, engine::Point p1, engine::Point p2, engine::Point p3);
engine::Point circleTo(float t, engine::Point center, float radius, float startAngle, float sweep);

}  // namespace sp
