#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}
namespace sp {
class Armature;
}

// The place holders of one side's fighters, by position 1 to 9: three to a column, the front column (positions 1 to
// 3) nearest the middle, each column as middle, top and bottom row.
using FieldPlaces = std::array<engine::RefPtr<engine::Node>, 10>;

// What floating numbers keep clear of, in the number layer: the fighters' faces, the battle's marks at the top, the
// name plates on show and the numbers still rising.
struct NumberRoom {
    struct Rising {
        engine::RefPtr<sp::Armature> number;
        engine::Rect start;  // the most that it takes, where it starts
        float rise;          // how far it rises in its movement
    };
    struct Plate {
        engine::RefPtr<engine::Node> plate;
        engine::Rect box;
    };
    std::vector<engine::Rect> faces, bars;  // the fighters' faces and hit-point bars
    // The sides' names, their power bars and golems: no number rises into one, nor past it to the top.
    std::vector<engine::Rect> marks;
    std::vector<Plate> plates;
    std::vector<Rising> rising;

    // A fighter's name plate, shown there; a number rising through it gives up its place.
    void showPlate(engine::Node* plate, const engine::Rect& box);

    // Where to start a number that takes `box` and then rises by `rise`, between `left` and `right`: the nearest of a
    // few places a little above and beside it that keeps its path off every face, hit-point bar, mark and plate on
    // show and its box off every rising number; where the faces and bars leave no room there, just over the bar in its
    // way, or else over its fighter's body, whose bar's top stands at `low`. When none does, the first that keeps it
    // off the faces, bars and marks, where the rising numbers and plates in its way give up their place.
    engine::Point place(const engine::Rect& box, float rise, float left, float right, float low);
};

// Spaces each side's occupied columns and scales both sides alike, so that no fighter's figure reaches into another's
// place, whatever the line-ups' sizes: the second side faces left. The fighters' faces go into the room of the
// numbers, in the layer `numbers`, and each fighter's numbers rise from just above its own head.
void arrangeField(const std::array<FieldPlaces, 2>& sides, const std::shared_ptr<NumberRoom>& room,
                  engine::Node* numbers);
