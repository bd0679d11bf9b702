#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The guide of a page stands where he hides nothing that the player reads of the screen, the bars and the popups under
// the tutorial: no text, and no picture such as an icon, a head or a badge; not the backdrops, panels and frames that
// those lie on (a nine-slice, or a picture wider than three quarters of the window or larger than an eighth of it), nor
// the figures and effects that move about (an armature) but for the titles they show, nor a speck less than 16 points a
// side.
namespace guide {

// One of those, where it lies in world space.
struct Read {
    engine::Rect box;
    bool text;
};

// Those under the tutorial layer that holds `over`, and those of the tutorial's own page but for `over` and what moves
// with it (`withOver`), but for those whose middle lies in `pointed`, the spot that the page points at. A backdrop or
// a dimming that the page lays over the window hides what lies under it.
std::vector<Read> readUnder(engine::Node* over, std::optional<engine::Rect> pointed,
                            const std::vector<engine::Node*>& withOver = {});
// How many of them the box lies over, a text counting as `textWeight` pictures.
int covered(const engine::Rect& box, const std::vector<Read>& read, int textWeight = 1);

// Moves the panel up or down to the height nearest to `laidOut` (where the page laid it, in its parent) at which it
// lies over or under the fewest of those and never the spot that the page points at, whose own texts and pictures do
// not count, nor the hand that points there. It stays where it is while no height covers fewer. What moves with the
// panel (`withPanel`) counts for nothing.
void keepClear(engine::Node* panel, engine::Point laidOut, std::optional<engine::Rect> pointed,
               std::optional<engine::Rect> hand, const std::vector<engine::Node*>& withPanel = {});

}  // namespace guide
