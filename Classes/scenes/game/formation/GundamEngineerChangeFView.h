#pragma once

#include <array>

#include "scenes/game/formation/ChangeFormationSlot.h"
#include "scenes/game/formation/ChangeHeroesPage.h"

// One of the ten places of the engineer editor.
class GundamEngineerChangeFItem : public ChangeFormationSlot {
public:
    static GundamEngineerChangeFItem* create() { return engine::make<GundamEngineerChangeFItem>(); }
    void setChangeState(bool on) override { m_pCanChange->setVisible(on); }

private:
    void bind(LayoutBinder& layout) override;
    // A hero without its configuration shows as an empty place.
    Place find() const override;
    void draw(const warrior::WarriorCurInfo* hero) override;
    void drawLocked() override;

    RefPtr<engine::Node> m_pDefaultDriver, m_pUnlock, m_pContainer, m_pUpLevel, m_pCanChange;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<engine::Label> m_pName;
};

// The engineer tab of the editor: the ten places of the engineers over the heroes off both line-ups. Two placed
// engineers are not swapped.
class GundamEngineerChangeFView : public ChangeHeroesPage {
public:
    static constexpr unsigned kSlots = 10;

    static GundamEngineerChangeFView* create() { return engine::make<GundamEngineerChangeFView>(); }
    bool init() { return initPage("ui/ccb/gundam/driverChangeFormation"); }
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    ChangeFormationSlot* slotAt(unsigned index) const override { return m_slots[index]; }
    unsigned slotCount() const override { return kSlots; }
    unsigned slotKey(unsigned index) const override;
    void place(unsigned wid, unsigned pos) override;
    std::string refusal() const override { return "CanNotEngineerChangeFormation"; }
    void showMarks() override;

    std::array<RefPtr<GundamEngineerChangeFItem>, kSlots> m_slots;
};
