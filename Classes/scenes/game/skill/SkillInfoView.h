#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/warrior/WarriorDelegate.h"

class DButton;
class SkillBox;
namespace skill {
class Skill;
}

// A hero's own skill: what it does, whom it hits, and the way to raise it.
class SkillInfo : public DLayer, public LayoutOwner {
public:
    static SkillInfo* create() { return engine::make<SkillInfo>(); }
    bool init();
    void setDelegate(WarriorDelegate* delegate) { m_delegate = delegate; }
    void setWarrior(warrior::WarriorCurInfo* hero);

    explicit SkillInfo(std::string layout = "ui/ccb/skill/skillInfo") : m_layout(std::move(layout)) {}

protected:
    void bind(LayoutBinder& layout) override;
    virtual void updateSkillInfo();
    // The texts, type marks and property mark that both kinds show.
    void showTexts(const skill::Skill* skill);
    void closeCallBack();
    virtual void menuCallBack();

    WarriorDelegate* m_delegate = nullptr;
    Watched<warrior::WarriorCurInfo> m_hero{this};
    RefPtr<SkillBox> m_pSkillBox;
    RefPtr<engine::Label> m_pAttackRatio, m_pCloseLabel, m_pSubmitLabel;
    RefPtr<DButton> m_pSubmitButton;

private:
    std::string m_layout;
    RefPtr<engine::Label> m_pDesc, m_pStory, m_pTriggerProbability, m_pZone;
    RefPtr<engine::Sprite> m_pSkillType0, m_pSkillType1;
    RefPtr<engine::Sprite> m_pPropType[4];
};

// A combination skill: its members, how many of them are fielded, and its level.
class SkillInfoSP : public SkillInfo {
public:
    static SkillInfoSP* create() { return engine::make<SkillInfoSP>(); }
    SkillInfoSP() : SkillInfo("ui/ccb/skill/skillInfoSP") {}

private:
    void bind(LayoutBinder& layout) override;
    void updateSkillInfo() override;
    void menuCallBack() override { closeCallBack(); }

    RefPtr<engine::Label> m_pWarNum;
    RefPtr<engine::Node> m_pWarContainer;
};

// Shows the hero's own skill or its combination skill.
class SkillInfoView : public DLayer {
public:
    static SkillInfoView* create() { return engine::make<SkillInfoView>(); }
    bool init();
    void setDelegate(WarriorDelegate* delegate);
    void setSkillInfo(warrior::WarriorCurInfo* hero, unsigned skillId);

private:
    RefPtr<SkillInfo> m_skill;
    RefPtr<SkillInfoSP> m_special;
};
