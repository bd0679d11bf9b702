/*
 * Flattens a look from a point in space into a 2D transform, by yaw, pitch and distance.
 */
#include "engine/scene/Camera.h"

namespace engine {

AffineTransform viewFromEye(Vector3 eye) {
    constexpr float kHalfSizeDistance = 830;
    float distance = std::hypot(eye.x, eye.y, eye.z);
    // Zero would divide zero by zero in the pitch.
    if (distance == 0) return {};
    float yaw = std::atan2(eye.x, eye.z), pitch = std::asin(eye.y / distance);
    float scale = kHalfSizeDistance / (kHalfSizeDistance + distance);
    return {.a = scale * std::cos(yaw), .b = -scale * std::sin(yaw) * std::sin(pitch), .d = scale * std::cos(pitch)};
}

}  // namespace engine
