#pragma once

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "components/OwnBackKeyRule.h"
#include "model/warrior/WarriorDelegate.h"

class DButton;
class WarriorTypeMark;

// Training in four modes: one round or many, with pills alone or with points too.
class WarriorDevelopView : public DLayer, public LayoutOwner {
public:
    static WarriorDevelopView* create() { return engine::make<WarriorDevelopView>(); }
    bool init();
    void setWarrior(warrior::WarriorCurInfo* hero);

    // The rounds and the points that a mode costs.
    static unsigned timesOf(unsigned mode);
    static unsigned pointsOf(unsigned mode);

    WarriorDelegate* m_delegate = nullptr;

private:
    void bind(LayoutBinder& layout) override;
    void updateWarriorDevelop();
    void updateButtons();
    void selectCallBack(engine::MenuItem* sender);
    void developCallBack();
    void closeCallBack();

    Watched<warrior::WarriorCurInfo> m_hero{this};
    unsigned m_mode = 1;
    RefPtr<engine::Node> m_pContainer, m_pUpLevel;
    RefPtr<engine::Label> m_pAttack, m_pDefence, m_pSpeed, m_pHp, m_pLevel, m_pPot, m_pPill, m_pPointsCost, m_pName;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<DButton> m_pDevelopeButton, m_pSelectButton[4];
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
};

// The result of a training, to keep or to give up; the back key does not close it.
class WarriorDevelopSettleView : public DPopup, public LayoutOwner, public OwnBackKeyRule {
public:
    static WarriorDevelopSettleView* create() { return engine::make<WarriorDevelopSettleView>(); }
    bool init();
    WarriorDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(WarriorDelegate* delegate) { m_delegate = delegate; }

    void onEnter() override;
    void onBackKey() override {}

    RefPtr<warrior::WarriorCurInfo> m_hero;

private:
    void bind(LayoutBinder& layout) override;
    void updateWarriorSettle();
    void settle(unsigned act);

    // The popup layer outlives the hero screen that opened it.
    WeakRef<WarriorDelegate> m_delegate;
    RefPtr<engine::Node> m_pContainer, m_pAttackAni, m_pDefenceAni, m_pHpAni, m_pEffectNode;
    RefPtr<engine::Label> m_pAttack, m_pDefence, m_pHp, m_pAttackAdd, m_pDefenceAdd, m_pHpAdd, m_pLevel, m_pName,
        m_pCurPot, m_pPotCost, m_pItemNum, m_pItemCost;
    RefPtr<engine::Sprite> m_pGrade;
    RefPtr<DButton> m_pGiveup, m_pSubmit;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
};
