#pragma once

#include <array>

#include "scenes/game/formation/ChangeFormationPage.h"
#include "scenes/game/formation/ChangeFormationSlot.h"

class DButton;
class WarriorHeadMid;
class WarriorTypeMark;

// One of the nine places of the hero editor.
class ChangeFormationItem : public ChangeFormationSlot {
public:
    static ChangeFormationItem* create() { return engine::make<ChangeFormationItem>(); }
    void updateView() override;
    void setChangeState(bool on) override;

private:
    void bind(LayoutBinder& layout) override;
    void setEmpty(bool empty);
    void setLock(bool locked) override;

    RefPtr<WarriorHeadMid> m_pWarrior;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
};

// The hero tab of the editor: the nine places of the line-up over the heroes off both line-ups.
class WarriorChangeFormationView : public ChangeFormationPage {
public:
    static constexpr unsigned kSlots = 9;

    static WarriorChangeFormationView* create() { return engine::make<WarriorChangeFormationView>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    void updateView() override;
    ChangeFormationItem* slot(unsigned i) const { return m_slots[i]; }

private:
    void bind(LayoutBinder& layout) override;
    unsigned slotKey(unsigned index) const override;
    bool isManned(unsigned index) const override { return m_slots[index]->isHaveWarrior(); }
    void place(unsigned wid, unsigned positionId) override;
    void swap(unsigned first, unsigned second) override;
    std::string refusal() const override { return "CanNotChangeFormation"; }
    void showMarks() override;
    engine::Node* listContainer() const override { return m_pWarriorListContainer; }
    void navToLottery();

    std::array<RefPtr<ChangeFormationItem>, kSlots> m_slots;
    RefPtr<engine::Node> m_pWarriorListContainer, m_pNoneWarrior;
    RefPtr<DButton> m_pLotteryButton;
};
