#pragma once

#include <array>

#include "components/LayoutOwner.h"
#include "components/Observing.h"

class AlchemyBox;
class EquipBox;
class UIAnimate;

// The four equipment boxes and the four pill boxes of a line-up's hero, one set in front of the other, and the
// button that swaps them with an animation. It is idle for a second after each swap.
class GearBoxes {
public:
    static constexpr unsigned kBoxes = 4;

    void bind(LayoutBinder& layout);
    // After the layout is read: every box empty, the given set in front.
    void setUp(bool equipFront, bool operable);
    void swap(Observing& owner);
    bool isEquipFront() const { return m_equipFront; }
    // Whether the player may change what the boxes hold.
    bool isOperable() const { return m_operable; }
    void clear();

    EquipBox* equip(unsigned i) const { return m_equips[i]; }
    AlchemyBox* pill(unsigned i) const { return m_pills[i]; }

private:
    void setZOrders(bool pillsFront);

    std::array<RefPtr<EquipBox>, kBoxes> m_equips;
    std::array<RefPtr<AlchemyBox>, kBoxes> m_pills;
    std::array<engine::Point, kBoxes> m_homes;
    RefPtr<UIAnimate> m_pAnimateAlchemy;
    RefPtr<engine::MenuItem> m_pEquipAlchemy;
    bool m_equipFront = true;
    bool m_operable = false;
};
