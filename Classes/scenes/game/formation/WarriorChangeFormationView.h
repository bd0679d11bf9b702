/*
 * Declares a page of nine hero places and the slot type that fills it. The base classes drive both
 * through virtual hooks: the page answers questions about slots and sends the requests, and a slot
 * finds and draws its own place.
 */
#pragma once

#include <array>

#include "scenes/game/formation/ChangeFormationSlot.h"
#include "scenes/game/formation/ChangeHeroesPage.h"

class WarriorHeadMid;
class WarriorTypeMark;

// One of the nine places of the hero editor.
class ChangeFormationItem : public ChangeFormationSlot {
public:
    static ChangeFormationItem* create() { return engine::make<ChangeFormationItem>(); }
    void setChangeState(bool on) override;

private:
    void bind(LayoutBinder& layout) override;
    Place find() const override;
    void draw(const warrior::WarriorCurInfo* hero) override;
    void drawLocked() override;

    // Both are filled by bind, and drawing and flashing use them without a test, so the layout has
    // to be loaded first.
    RefPtr<WarriorHeadMid> m_pWarrior;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
};

// The hero tab of the editor: the nine places of the line-up over the heroes off both line-ups.
class WarriorChangeFormationView : public ChangeHeroesPage {
public:
    // Sizes m_slots and is what slotCount reports, so an index below slotCount stays inside the
    // array.
    static constexpr unsigned kSlots = 9;

    static WarriorChangeFormationView* create() { return engine::make<WarriorChangeFormationView>(); }
    bool init() { return initPage("ui/ccb/formation/warriorChangeFormation"); }
    void onEnter() override;
    // i must be below kSlots, as the array is indexed without a check.
    ChangeFormationItem* slot(unsigned i) const { return m_slots[i]; }

private:
    void bind(LayoutBinder& layout) override;
    ChangeFormationSlot* slotAt(unsigned index) const override { return m_slots[index]; }
    unsigned slotCount() const override { return kSlots; }
    unsigned slotKey(unsigned index) const override;
    void place(unsigned wid, unsigned positionId) override;
    void swap(unsigned first, unsigned second) override;
    std::string refusal() const override { return "CanNotChangeFormation"; }
    void showMarks() override;

    std::array<RefPtr<ChangeFormationItem>, kSlots> m_slots;
};
