#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

// What the floating chat button must not hide, of the layers drawn under it: the texts, buttons and icons on show, and
// the lists, whose rows scroll under it.
struct ChatButtonObstacles {
    std::vector<engine::Rect> read;   // texts, buttons and icons, as far as their lists show them
    std::vector<engine::Rect> lists;  // the areas of the lists
};

ChatButtonObstacles chatButtonObstacles(const std::vector<engine::Node*>& layers);

// Where a button of that size, which rests at `rest`, keeps clear of the obstacles: there, or the nearest place on the
// left or right edge of the design area that covers no list, text or button, else the nearest that covers no text or
// button. Nothing when every place hides one.
std::optional<engine::Point> chatButtonSpot(engine::Point rest, engine::Size size, engine::Size window,
                                            const ChatButtonObstacles& obstacles);
