#pragma once

#include "model/equip/EquipDelegate.h"
#include "scenes/game/common/RefineFeed.h"

class DProgressBar;
class EquipGradeName;
class EquipModel;
class FormationDelegate;

// Feeds refine items to a weapon, armour or ornament, with a live preview of its refine level and bonus.
class EquipRefine : public RefineBase {
public:
    static EquipRefine* create() { return engine::make<EquipRefine>(); }
    bool init();
    void setDelegate(EquipDelegate* delegate) { m_delegate = delegate; }
    void setFormationDelegate(FormationDelegate* delegate) { m_formation = delegate; }
    void setEquip(equip::EquipCurInfo* piece);

private:
    void bind(LayoutBinder& layout) override;
    void updateEquipInfo();
    unsigned baseExp() const override;
    unsigned valueOf(unsigned itemId) const override;
    void updateRefineInfo() override;
    void sendRefine(const Json::Value& items) override;
    void close() override;
    UIAnimate* levelUpAnimation() const override { return m_pAniUpLevel; }

    EquipModel* m_model = nullptr;
    EquipDelegate* m_delegate = nullptr;
    FormationDelegate* m_formation = nullptr;
    Watched<equip::EquipCurInfo> m_piece{this};
    RefPtr<UIAnimate> m_pAniUpLevel;
    RefPtr<engine::Node> m_pContainer, m_pRefineGrade, m_pRefineLevel, m_pCurUpLevel, m_pToUpLevel;
    RefPtr<EquipGradeName> m_pEquipGradeName;
    RefPtr<engine::Label> m_pCurProps, m_pToProps, m_pProgressText;
    RefPtr<DProgressBar> m_pCurProgress, m_pToProgress;
    RefPtr<DButton> m_pOk, m_pCancel;
};
