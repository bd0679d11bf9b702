#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Vector3&) const = default;
};

// How a node looks from `eye`, relative to its anchor: turned by the eye's direction, and smaller with its distance.
AffineTransform viewFromEye(Vector3 eye);

}  // namespace engine
