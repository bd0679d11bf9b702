#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "scenes/game/formation/ChangeFormationPage.h"

class DButton;

// One of the ten places of the engineer editor.
class GundamEngineerChangeFItem : public engine::Node, public LayoutOwner {
public:
    static GundamEngineerChangeFItem* create() { return engine::make<GundamEngineerChangeFItem>(); }
    void setOnTouch(Callback<unsigned> onTouch) { m_onTouch = std::move(onTouch); }
    void setIndex(unsigned index);
    void updateView();
    unsigned getIndex() const { return m_index; }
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
    RefPtr<engine::Node> m_pDefaultDriver, m_pUnlock, m_pContainer, m_pUpLevel, m_pSelected, m_pCanChange;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<engine::Label> m_pName;
    RefPtr<engine::MenuItem> m_pTouchMenu;
};

// The engineer tab of the editor: the ten places of the engineers over the heroes off both line-ups. Two placed
// engineers are not swapped.
class GundamEngineerChangeFView : public ChangeFormationPage {
public:
    static constexpr unsigned kSlots = 10;

    static GundamEngineerChangeFView* create() { return engine::make<GundamEngineerChangeFView>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    void updateView() override;

private:
    void bind(LayoutBinder& layout) override;
    unsigned slotKey(unsigned index) const override;
    bool isManned(unsigned index) const override { return m_slots[index]->isHaveWarrior(); }
    void place(unsigned wid, unsigned pos) override;
    std::string refusal() const override { return "CanNotEngineerChangeFormation"; }
    void showMarks() override;
    engine::Node* listContainer() const override { return m_pDriverListContainer; }
    void navToLottery();

    std::array<RefPtr<GundamEngineerChangeFItem>, kSlots> m_slots;
    RefPtr<engine::Node> m_pDriverListContainer, m_pNoneWarrior;
    RefPtr<DButton> m_pLotteryButton;
};
