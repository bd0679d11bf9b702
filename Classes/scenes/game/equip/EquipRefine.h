#pragma once

#include "scenes/game/equip/EquipRefineBase.h"

class DProgressBar;
class EquipGradeName;

// Feeds refine items to a weapon, armour or ornament, with a live preview of its refine level and bonus.
class EquipRefine : public EquipRefineBase {
public:
    static EquipRefine* create() { return engine::make<EquipRefine>(); }
    bool init();

private:
    void bind(LayoutBinder& layout) override;
    void updateEquipInfo() override;
    void updateRefineInfo() override;
    UIAnimate* levelUpAnimation() const override { return m_pAniUpLevel; }

    RefPtr<UIAnimate> m_pAniUpLevel;
    RefPtr<engine::Node> m_pContainer, m_pRefineGrade, m_pRefineLevel, m_pCurUpLevel, m_pToUpLevel;
    RefPtr<EquipGradeName> m_pEquipGradeName;
    RefPtr<engine::Label> m_pCurProps, m_pToProps, m_pProgressText;
    RefPtr<DProgressBar> m_pCurProgress, m_pToProgress;
};
