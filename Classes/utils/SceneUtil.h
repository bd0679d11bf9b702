#pragma once

#include <optional>

#include "engine/render/Image.h"

class SceneUtil {
public:
    // The running scene, upright, at one pixel to a design point; nothing when it cannot be drawn.
    static std::optional<engine::Image> printScreen();
};
