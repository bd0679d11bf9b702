#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/warrior/WarriorDelegate.h"

class DButton;
class SkillBox;
class WarriorFateView;
class WarriorModel;
class WarriorTypeMark;

// One hero in full: its picture, final stats, skills, fates and dresses; in the operating kind also the doors to
// transfer, training and promotion.
class WarriorInfoView : public DLayer, public LayoutOwner {
public:
    enum WarriorInfoType { kTypeOperate, kTypeCloseOnly };

    static WarriorInfoView* create(WarriorInfoType kind = kTypeCloseOnly) {
        return engine::make<WarriorInfoView>(kind);
    }
    bool init(WarriorInfoType kind = kTypeCloseOnly);
    void setWarrior(warrior::WarriorCurInfo* hero);
    void setWarrior(warrior::WarriorBaseInfo* base);
    void setDelegate(WarriorDelegate* delegate) { m_delegate = delegate; }
    // Public so that scripts can reach it as well.
    void bind(LayoutBinder& layout) override;

    WarriorDelegate* m_delegate = nullptr;

private:
    void updateWarriorInfo();
    void menuCallBack(engine::MenuItem* sender);
    void touchSkillCallBack(engine::MenuItem* sender);
    void doDress();
    void closeCallBack();

    Watched<warrior::WarriorCurInfo> m_hero{this};
    WarriorInfoType m_kind = kTypeCloseOnly;
    WarriorModel* m_heroes = nullptr;
    RefPtr<WarriorFateView> m_fates;
    RefPtr<engine::Node> m_pWarriorSprite, m_pUpLevel, m_pFateList, m_pOperate, m_pCloseOnly;
    RefPtr<engine::Label> m_pDesc, m_pAttack, m_pDefence, m_pHp, m_pSpeed, m_pLevel, m_pName;
    RefPtr<SkillBox> m_pSkillBox1, m_pSkillBox2;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<DButton> m_pCloseButton, m_pTransForceButton, m_pDevelopButton, m_pPromotionButton;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
    RefPtr<engine::MenuItem> m_pDress1, m_pDress2;
};
