#pragma once

#include <array>

#include "scenes/game/equip/EquipLook.h"
#include "scenes/game/equip/EquipRefineBase.h"

class DProgressBar;
class EquipGradeName;
class EquipPropertyType;

// Feeds refine items to a treasure, with its stats now and next; from purple up it also shows the two skills that
// refine levels unlock.
class EquipTreasureRefine : public EquipRefineBase {
public:
    static EquipTreasureRefine* create() { return engine::make<EquipTreasureRefine>(); }
    bool init();

private:
    // One of the two looks: below purple, and purple and up.
    struct Look {
        RefPtr<engine::Node> root, icon, refineLevel;
        RefPtr<UIAnimate> levelUp;
        RefPtr<EquipGradeName> name;
        RefPtr<DProgressBar> bar;
    };

    void bind(LayoutBinder& layout) override;
    void updateEquipInfo() override;
    bool withSkills() const;
    void updateRefineInfo() override;
    UIAnimate* levelUpAnimation() const override { return m_looks[withSkills() ? 1 : 0].levelUp; }

    std::array<Look, 2> m_looks;
    equip::SkillRows m_skills;
    RefPtr<engine::Node> m_pRefineGrade, m_pCurUpLevel, m_pToUpLevel;
    RefPtr<EquipPropertyType> m_pEquipPropertyType, m_pEquipPropertyType1;
    RefPtr<engine::Label> m_pCurProps, m_pToProps, m_pCurProps1, m_pToProps1, m_pProgressText;
};
