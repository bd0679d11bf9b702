#pragma once

#include <array>

#include "scenes/game/formation/ChangeFormationPage.h"
#include "scenes/game/formation/ChangeFormationSlot.h"

class DButton;

// One of the ten places of the engineer editor.
class GundamEngineerChangeFItem : public ChangeFormationSlot {
public:
    static GundamEngineerChangeFItem* create() { return engine::make<GundamEngineerChangeFItem>(); }
    void updateView() override;
    void setChangeState(bool on) override;

private:
    void bind(LayoutBinder& layout) override;
    void setEmpty(bool empty);
    void setLock(bool locked) override;

    RefPtr<engine::Node> m_pDefaultDriver, m_pUnlock, m_pContainer, m_pUpLevel, m_pCanChange;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<engine::Label> m_pName;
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
