/*
 * Shows a skill in a box whose layout may lack some parts. The overload that takes a hero works
 * out the level, lets the overload with a plain level draw everything, then decides on the enhance
 * mark alone. A null skill ends in `reset`, which hides the parts but leaves the touch menu as it
 * is.
 */
#include "scenes/game/common/gui/SkillBox.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemModel.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "scenes/game/common/gui/Holder.h"

namespace {

const LayoutWidget<SkillBox> kWidget{"SkillBox", "ui/ccb/common/skillBox"};

// Skills above this level cannot be raised with items.
constexpr unsigned kTopItemLevel = 9;

}  // namespace

void SkillBox::bind(LayoutBinder& layout) {
    // Small icons leave out the grade and the enhance mark.
    layout.optionalMember("m_pSkillGrade", m_pSkillGrade);
    layout.optionalMember("m_pSkillGradeBg", m_pSkillGradeBg);
    layout.optionalMember("m_pCanEnhance", m_pCanEnhance);
    layout.member("m_pSkillSprite", m_pSkillSprite);
    layout.member("m_pTouchMenu", m_pTouchMenu);
    layout.member("m_pSkillName", m_pSkillName);
    layout.member("m_pSkillUpLevel", m_pSkillUpLevel);
    layout.member("m_pSkillLevel", m_pSkillLevel);
    layout.member("m_pUnForce", m_pUnForce);
    layout.member("m_pNameBg", m_pNameBg);
    layout.member("m_pNodeLevel", m_pNodeLevel);
}

// Only hides the nodes and keeps their children; `updateView` empties the picture holders itself
// before it comes here.
void SkillBox::reset() {
    m_skill = nullptr;
    showAll({m_pNameBg, m_pSkillSprite, m_pSkillName, m_pSkillGrade, m_pSkillGradeBg, m_pSkillUpLevel, m_pSkillLevel,
             m_pUnForce, m_pCanEnhance, m_pNodeLevel},
            false);
}

void SkillBox::preloadPictures(const skill::Skill* skill, signed char level) {
    if (!skill) return;
    if (skill->getSid() != 0) resources()->preload(&ResourceManager::getSkillIcon, skill->getSid());
    // The badge is preloaded only for a learnt special skill, since other skills show their level
    // as a number.
    if (level >= 0 && skill->isSpecial()) resources()->preload(&ResourceManager::getUpLevel, level);
}

void SkillBox::updateView(skill::Skill* skill, signed char level) {
    if (!m_pSkillSprite) return;  // made without its layout
    // Emptied before the null test and outside the sid test below, so a reused box never keeps the
    // last skill's icon.
    m_pSkillSprite->removeAllChildren();
    m_pSkillUpLevel->removeAllChildren();
    m_skill = skill;
    if (!skill) return reset();

    m_pNameBg->setVisible(true);
    m_pSkillSprite->setVisible(true);
    if (skill->getSid() != 0) fillHolder(m_pSkillSprite, resources()->getSkillIcon(skill->getSid()));
    m_pSkillName->setVisible(true);
    m_pSkillName->setString(skill->getSkillName());
    if (m_pSkillGrade) {
        showIf(m_pSkillGradeBg, true);
        m_pSkillGrade->setVisible(true);
        m_pSkillGrade->setColor(models()->getSkillModel()->getSkillColor(skill->grade));
    }
    // Off by default; only the overload that takes a hero turns it on afterwards.
    showIf(m_pCanEnhance, false);

    if (level < 0) {
        showAll({m_pSkillUpLevel, m_pSkillLevel, m_pNodeLevel}, false);
        // A skill with sid 0 gets neither a level nor the not-learnt mark.
        m_pUnForce->setVisible(skill->getSid() != 0);
        return;
    }
    m_pUnForce->setVisible(false);
    const bool special = skill->isSpecial();
    // The level shows in one of two forms: a badge for special skills, a number for the others.
    // Both are filled below, and visibility alone decides which is seen.
    m_pNodeLevel->setVisible(!special);
    m_pSkillUpLevel->setVisible(special);
    m_pSkillLevel->setVisible(!special);
    fillHolder(m_pSkillUpLevel, resources()->getUpLevel(level));
    m_pSkillLevel->setString(std::to_string(level));
}

void SkillBox::updateView(skill::Skill* skill, const warrior::WarriorCurInfo* warrior) {
    // No hero means level 0, which draws as a learnt skill, not as the unlearnt one that a
    // negative level gives.
    const unsigned level = warrior ? warrior->getSlv() : 0;
    // Must come first: it hides the enhance mark, so the early return below leaves it hidden.
    updateView(skill, static_cast<signed char>(level));
    if (!m_pCanEnhance || !skill || !warrior) return;
    const unsigned held = models()->getItemModel()->getItemNum(configUInt("ITEM_NEILIDAN"));
    // Each item counts as one point of experience. If the level takes 100 and the hero has 40, 60
    // are needed, so 60 held items show the mark and 59 do not.
    const unsigned needed = models()->getSkillModel()->getSkillUpExp(skill->grade, level) - warrior->getSexp();
    m_pCanEnhance->setVisible(m_showCanEnhance && level <= kTopItemLevel && held >= needed);
}
