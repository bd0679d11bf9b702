#pragma once

#include <array>

#include "model/equip/EquipDelegate.h"
#include "scenes/game/common/RefineFeed.h"
#include "scenes/game/equip/EquipLook.h"

class DProgressBar;
class EquipGradeName;
class EquipModel;
class EquipPropertyType;
class FormationDelegate;

// Feeds refine items to a treasure, with its stats now and next; from purple up it also shows the two skills that
// refine levels unlock.
class EquipTreasureRefine : public RefineBase {
public:
    static EquipTreasureRefine* create() { return engine::make<EquipTreasureRefine>(); }
    bool init();
    void setDelegate(EquipDelegate* delegate) { m_delegate = delegate; }
    void setFormationDelegate(FormationDelegate* delegate) { m_formation = delegate; }
    void setEquip(equip::EquipCurInfo* piece);

private:
    // One of the two looks: below purple, and purple and up.
    struct Look {
        RefPtr<engine::Node> root, icon, refineLevel;
        RefPtr<UIAnimate> levelUp;
        RefPtr<EquipGradeName> name;
        RefPtr<DProgressBar> bar;
    };

    void bind(LayoutBinder& layout) override;
    void updateEquipInfo();
    bool withSkills() const;
    unsigned baseExp() const override;
    unsigned valueOf(unsigned itemId) const override;
    void updateRefineInfo() override;
    void sendRefine(const Json::Value& items) override;
    void close() override;
    UIAnimate* levelUpAnimation() const override { return m_looks[withSkills() ? 1 : 0].levelUp; }

    EquipModel* m_model = nullptr;
    EquipDelegate* m_delegate = nullptr;
    FormationDelegate* m_formation = nullptr;
    Watched<equip::EquipCurInfo> m_piece{this};
    std::array<Look, 2> m_looks;
    equip::SkillRows m_skills;
    RefPtr<engine::Node> m_pRefineGrade, m_pCurUpLevel, m_pToUpLevel;
    RefPtr<EquipPropertyType> m_pEquipPropertyType, m_pEquipPropertyType1;
    RefPtr<engine::Label> m_pCurProps, m_pToProps, m_pCurProps1, m_pToProps1, m_pProgressText;
    RefPtr<DButton> m_pOk, m_pCancel;
};
