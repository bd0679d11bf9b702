#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace drive {

// How a node reads against what lies behind it on the painted frame.
struct Reading {
    // The contrast ratio (1 to 21) of the better of two edges: the pixels that the node paints against those it
    // covers, and the lightest of its pixels against its darkest (a light letter in a dark outline).
    double contrast = 1;
    double opacity = 0;  // of the most opaque of the node and its descendants, 0 to 1
};

// Paints the frame with the nodes and again without them, and measures each over its visible area. Only the nodes'
// areas are painted, and a node's reading is kept for the look (see `forgetLook`).
std::vector<Reading> readings(const std::vector<engine::Node*>& nodes);

}  // namespace drive
