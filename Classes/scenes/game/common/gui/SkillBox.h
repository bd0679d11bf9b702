#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

namespace skill {
class Skill;
}
namespace warrior {
class WarriorCurInfo;
}

// A skill's icon with its name, grade and level, or the mark of a skill not yet learnt.
class SkillBox : public engine::Node, public LayoutOwner {
public:
    static SkillBox* create() { return engine::make<SkillBox>(); }
    // Starts decoding the pictures that `updateView(skill, level)` shows.
    static void preloadPictures(const skill::Skill* skill, signed char level);

    void reset();
    // A level below 0 is a skill not yet learnt.
    void updateView(skill::Skill* skill, signed char level);
    // At the hero's skill level, with the mark that the player's items could raise it.
    void updateView(skill::Skill* skill, const warrior::WarriorCurInfo* warrior);
    void setShowCanEnhance(bool show) { m_showCanEnhance = show; }
    skill::Skill* getSkillInfo() const { return m_skill; }

    Node* getSkillGrade() const { return m_pSkillGrade; }
    Node* getSkillSprite() const { return m_pSkillSprite; }
    engine::MenuItem* getTouchMenu() const { return m_pTouchMenu; }
    engine::Label* getSkillName() const { return m_pSkillName; }
    engine::Label* getSkillLevel() const { return m_pSkillLevel; }
    Node* getSkillGradeBg() const { return m_pSkillGradeBg; }
    Node* getSkillUpLevel() const { return m_pSkillUpLevel; }
    engine::Sprite* getUnForce() const { return m_pUnForce; }
    Node* getNameBg() const { return m_pNameBg; }
    Node* getCanEnhance() const { return m_pCanEnhance; }
    Node* getNodeLevel() const { return m_pNodeLevel; }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<Node> m_pSkillGrade, m_pSkillGradeBg, m_pSkillSprite, m_pSkillUpLevel, m_pNameBg, m_pCanEnhance,
        m_pNodeLevel;
    RefPtr<engine::MenuItem> m_pTouchMenu;
    RefPtr<engine::Label> m_pSkillName, m_pSkillLevel;
    RefPtr<engine::Sprite> m_pUnForce;

    RefPtr<skill::Skill> m_skill;
    bool m_showCanEnhance = true;
};
