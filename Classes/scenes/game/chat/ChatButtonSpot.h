#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

// What the floating chat button must not hide, of the layers drawn under it: the texts and buttons on show, the icons,
// the lists, whose rows scroll under it, and the places of the buttons that a row hides for now.
struct ChatButtonObstacles {
    std::vector<engine::Rect> texts;    // as far as their lists show them, as all that follow
    std::vector<engine::Rect> buttons;  // hidden when it lies over their middle or a quarter of them
    std::vector<engine::Rect> icons;    // pictures that are read, such as icons and heads
    std::vector<engine::Rect> lists;    // the areas of the lists
    std::vector<engine::Rect> places;   // where a row outside the lists shows its buttons at times, kept as its texts
};

ChatButtonObstacles chatButtonObstacles(const std::vector<engine::Node*>& layers);

// Where a button of that size, which rests at `rest`, keeps clear of the obstacles, and always of the texts and the
// places of hidden buttons: there, or the nearest place on the
// left or right edge of the design area that lies over no list, text, button or icon; else the nearest over no text,
// button or icon; else the nearest that hides no text, icon or button (it may lie over a corner of a large one); else
// the nearest that hides no text or button. Where no place on the side edges will do, the same along the bottom and
// top edges. Nothing when every place hides one.
std::optional<engine::Point> chatButtonSpot(engine::Point rest, engine::Size size, engine::Size window,
                                            const ChatButtonObstacles& obstacles);
