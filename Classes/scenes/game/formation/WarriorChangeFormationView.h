#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "scenes/game/formation/ChangeFormationPage.h"

class DButton;
class WarriorHeadMid;
class WarriorTypeMark;

// One of the nine places of the hero editor.
class ChangeFormationItem : public engine::Node, public LayoutOwner {
public:
    static ChangeFormationItem* create() { return engine::make<ChangeFormationItem>(); }
    void setOnTouch(Callback<unsigned> onTouch) { m_onTouch = std::move(onTouch); }
    void setIndex(unsigned index);
    void updateView();
    unsigned getIndex() const { return m_index; }
    bool getEmpty() const { return m_empty; }
    bool getLock() const { return m_lock; }
    bool isHaveWarrior() const { return !m_empty && !m_lock; }
    void setSelected(bool selected);
    void setChangeState(bool on);

private:
    void bind(LayoutBinder& layout) override;
    void setEmpty(bool empty);
    void setLock(bool locked);
    void touchFormationItem();

    unsigned m_index = 0;
    bool m_empty = true, m_lock = true;
    Callback<unsigned> m_onTouch;
    RefPtr<WarriorHeadMid> m_pWarrior;
    RefPtr<engine::Node> m_pSelected;
    RefPtr<engine::MenuItem> m_pTouchMenu;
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
