#pragma once

#include <array>
#include <functional>

#include "components/LayoutOwner.h"
#include "model/stars/StarInfo.h"

class StarsBox;
class UIAnimate;

// What the player's own constellation and another player's share: the twelve slots, the artwork of each side, the
// side switch with its animation, the places of the line-up's nodes and the sums of the side shown.
struct ConstellationFace {
    static constexpr unsigned kSlots = 12, kStatLabels = 10;

    // The position of a slot: 100 + k on the front, 200 + k on the back.
    static unsigned position(stars::StarPType side, unsigned slot) {
        return slot + (side == stars::kStarFront ? 100 : 200);
    }

    void bind(LayoutBinder& layout);
    // Each label in the form of its stat; the artwork of the side.
    void showSide(stars::StarPType side, const std::function<float(stars::StarPropType)>& total);
    // Plays the turn away from `from`, tells the star model, and gives the side now shown.
    stars::StarPType switchSide(stars::StarPType from);

    std::array<RefPtr<StarsBox>, kSlots> boxes;
    std::array<RefPtr<engine::Label>, kStatLabels> sums;
    RefPtr<engine::Node> warriorList, warriorInfo, frontImage, backImage, frontBackground, backBackground;
    RefPtr<engine::Label> powerLeft;
    RefPtr<UIAnimate> turn;
    RefPtr<engine::MenuItem> switchButton;
};
