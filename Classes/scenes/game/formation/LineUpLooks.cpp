/*
 * Draws the looks that line-up pages share: hero page, gundam page, fate names and fighting
 * gundam. Each is a set of members that bind fills from a layout and show rewrites from the data
 * passed in, so bind has to come first. No data is kept between calls, only what the nodes still
 * show, which matters wherever a row is missing. The static preloadPictures methods ask ahead for
 * pictures that show will use.
 */
#include "scenes/game/formation/LineUpLooks.h"

#include "components/ArmatureLoader.h"
#include "components/ResourceManager.h"
#include "components/gui/DProgressBar.h"
#include "model/DataManager.h"
#include "model/gundam/GundamInfo.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "utils/Lang.h"

void HeroPageLook::bind(LayoutBinder& layout) {
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pDefault", m_pDefault);
    layout.member("m_pWarrior", m_pWarrior);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pExp", m_pExp);
    layout.member("m_pExpBar", m_pExpBar);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pWarriorButton", m_pWarriorButton);
    layout.member("m_pPrice", m_pPrice);
    layout.member("m_pUpLevel", m_pUpLevel);
}

// Divides as doubles, since whole numbers would drop the fraction: 30 of 120 gives 0.25. The test
// also keeps a zero need out of the division.
float experienceShare(std::uint64_t gained, std::uint64_t needed) {
    return needed ? float(double(gained) / double(needed)) : 1.0f;
}

void HeroPageLook::show(const HeroShown& hero) {
    // Stays visible for an empty position too, which gets the picture of level 0.
    m_pUpLevel->setVisible(true);
    m_pDefault->setVisible(!hero.base);
    m_pWarrior->setVisible(hero.base);
    if (!hero.base) {
        m_pContainer->removeAllChildren();
        m_pPrice->setString("0");
        return fillHolder(m_pUpLevel, resources()->getUpLevel(0));
    }
    WarriorModel* heroes = models()->getWarriorModel();
    const unsigned grade = hero.base->getRealGrade();
    // `exp` is the hero's total, so the model reduces it to the part gained at this level. The
    // label and the bar read the same pair: 30 and 120 give "30/120" and 0.25.
    const std::uint64_t gained = heroes->getWarriorCurExpByGetExp(hero.exp, hero.level, grade);
    const std::uint64_t needed = heroes->getWarriorUpExp(hero.level, grade);
    fillHolder(m_pContainer, resources()->getWarriorAnimateAsync(hero.avatarId));
    m_pLevel->setString(std::to_string(hero.level));
    m_pName->setString(hero.base->getWarriorName());
    m_pExp->setString(fmt::format("{}/{}", gained, needed));
    m_pExpBar->setPercent(experienceShare(gained, needed));
    m_pGrade->setColor(heroes->getWarriorColorByWid(hero.wid));
    m_pWarriorTypeMark->setWarriorInfo(hero.base);
    m_pPrice->setString(std::to_string(hero.price));
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(hero.upLevel)));
}

void HeroPageLook::preloadPictures(const warrior::WarriorCurInfo* hero) {
    // A hero without its base row counts as empty, as in show, so both ask for level 0.
    const bool shown = hero && hero->getBaseInfo();
    resources()->preload(&ResourceManager::getUpLevel, std::int8_t(shown ? hero->getWarriorUpLv() : 0));
}

void GundamPageLook::bind(LayoutBinder& layout) {
    layout.member("m_pDefault", m_pDefault);
    layout.member("m_pGundam", m_pGundam);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pGrade", m_pGrade);
}

void GundamPageLook::show(const gundam::GundamInfo* gundam) {
    m_pDefault->setVisible(!gundam);
    m_pGundam->setVisible(gundam);
    if (!gundam) return;
    // Cleared up front because the icon is filled only when there is a base row; otherwise the
    // last gundam's picture would stay.
    m_pUpLevel->removeAllChildren();
    m_pContainer->removeAllChildren();
    if (const gundam::GundamBaseInfo* base = gundam->getBaseInfo()) {
        fillHolder(m_pContainer, resources()->getGundamIcon80P(base->getResId()));
        m_pName->setString(base->getGName());
        if (const gundam::GundamGradeInfo* grade = base->getGradeInfo()) m_pGrade->setColor(grade->getColor());
    }
    m_pLevel->setString(std::to_string(gundam->getLevel()));
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(gundam->getUpLevel())));
}

void GundamPageLook::preloadPictures(const gundam::GundamInfo* gundam) {
    if (!gundam) return;
    // Asks for the same pictures as show, under the same conditions, so a change to one needs the
    // same change in the other.
    if (const gundam::GundamBaseInfo* base = gundam->getBaseInfo())
        resources()->preload(&ResourceManager::getGundamIcon80P, base->getResId());
    resources()->preload(&ResourceManager::getUpLevel, std::int8_t(gundam->getUpLevel()));
}

void FateLabels::bind(LayoutBinder& layout) {
    for (unsigned i = 0; i < m_plain.size(); ++i) {
        // These names count from 0, m_pFate0 to m_pFate5, unlike the engineer slots, which count
        // from 1.
        layout.member(fmt::format("m_pFate{}", i), m_plain[i]);
        layout.member(fmt::format("m_pFateHighlight{}", i), m_lit[i]);
    }
}

void FateLabels::show(engine::Array* fates, const std::function<bool(const warrior::FateInfo*)>& active) {
    for (unsigned i = 0; i < m_plain.size(); ++i) {
        // A missing list, an index past its end and an entry of another class all become null, so
        // `active` is asked about real fates only. With four fates, numbers 4 and 5 are hidden.
        auto* fate = fates && i < fates->count() ? dynamic_cast<warrior::FateInfo*>(fates->objectAtIndex(i)) : nullptr;
        const bool lit = fate && active(fate);
        m_plain[i]->setVisible(fate && !lit);
        m_lit[i]->setVisible(lit);
        if (!fate) continue;
        m_plain[i]->setString(fate->fateName);
        m_lit[i]->setString(fate->fateName);
    }
}

void FightingGundamLook::bind(LayoutBinder& layout) {
    layout.member("m_pGundam", m_pGundam);
    layout.member("m_pSkillZone", m_pSkillZone);
    layout.member("m_pPropHurt", m_pPropHurt);
    layout.member("m_pPropHeal", m_pPropHeal);
    layout.member("m_pAbility", m_pAbility);
    layout.member("m_pEquipedWarrior", m_pEquipedWarrior);
}

// A skill, or its zone, without a row leaves what was shown.
void FightingGundamLook::show(const gundam::GundamInfo* gundam, const std::string& carrier) {
    m_pGundam->setVisible(gundam);
    if (!gundam) return;
    // Printed as a whole number, so 1234.6 reads 1235.
    m_pAbility->setString(fmt::format("{:.0f}", gundam->getAbility()));
    if (const skill::Skill* skill = gundam->getSkill()) {
        if (const skill::SkillZoneInfo* zone = models()->getSkillModel()->getSkillZoneInfo(skill->zone))
            m_pSkillZone->setString(zone->desc);
        // Whatever is not a healing skill counts as hurt, so one of the two marks shows.
        m_pPropHurt->setVisible(skill->type != skill::kSkillHeal);
        m_pPropHeal->setVisible(skill->type == skill::kSkillHeal);
    }
    m_pEquipedWarrior->setString(carrier.empty() ? localText("GundamUnEquiped") : carrier);
}
