/*
 * Shows a hero's own skill or its combination skill and leads on to the upgrade view.
 * SkillInfoView keeps one view of each kind and puts the fitting one on itself. That view watches
 * the hero, and a kUpdateWarriorInfo event brings it to updateSkillInfo, which looks the skill up
 * afresh from the hero's base data. Both kinds share showTexts and the basic bindings, while
 * SkillInfoSP adds the row of member heads. Taps go to the WarriorDelegate, which opens and closes
 * the views.
 */
#include "scenes/game/skill/SkillInfoView.h"

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/SkillBox.h"
#include "scenes/game/common/gui/WarriorHeadSmall.h"
#include "utils/Format.h"

using warrior::WarriorCurInfo;

namespace {

constexpr float kHeadSpacing = 130;
constexpr std::uint8_t kBenchOpacity = 160;

// Fractions of a percent are cut off, not rounded: 1.5 gives "150%" and 0.999 gives "99%".
std::string percent(float ratio) { return formatText("%d%%", unsigned(ratio * 100)); }

}  // namespace

bool SkillInfo::init() {
    if (!DLayer::init() || !addLayout(m_layout)) return false;
    m_pSubmitButton->getButton()->setCallback({this, &SkillInfo::menuCallBack});
    return true;
}

void SkillInfo::bind(LayoutBinder& layout) {
    layout.member("m_pSkillBox", m_pSkillBox);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pStory", m_pStory);
    layout.member("m_pTriggerProbability", m_pTriggerProbability);
    layout.member("m_pZone", m_pZone);
    layout.member("m_pAttackRatio", m_pAttackRatio);
    layout.member("m_pSkillType0", m_pSkillType0);
    layout.member("m_pSkillType1", m_pSkillType1);
    layout.member("m_pSubmitButton", m_pSubmitButton);
    layout.member("m_pCloseLabel", m_pCloseLabel);
    layout.member("m_pSubmitLabel", m_pSubmitLabel);
    // The layout counts these marks from 1 and propType counts from 0, so propType 0 shows
    // m_pPropType1.
    for (int i = 0; i < 4; ++i) layout.member(fmt::format("m_pPropType{}", i + 1), m_pPropType[i]);
    layout.menu("closeCallBack", &SkillInfo::closeCallBack);
}

void SkillInfo::setWarrior(WarriorCurInfo* hero) {
    // The same hero is already watched. A null hero passes this test, so that it replaces the one
    // watched before.
    if (hero && hero == m_hero) return;
    // updateSkillInfo is virtual, so the pointer to the base method still reaches the version of
    // SkillInfoSP.
    m_hero.watch(hero, kUpdateWarriorInfo, &SkillInfo::updateSkillInfo);
}

void SkillInfo::showTexts(const skill::Skill* skill) {
    m_pDesc->setString(skill->desc);
    m_pStory->setString(skill->story);
    m_pTriggerProbability->setString(skill->trigger_probability);
    const skill::SkillZoneInfo* zone = models()->getSkillModel()->getSkillZoneInfo(skill->zone);
    m_pZone->setString(zone ? zone->desc : "");
    m_pSkillType0->setVisible(skill->type == skill::kSkillDmg);
    m_pSkillType1->setVisible(skill->type == skill::kSkillHeal);
    for (int i = 0; i < 4; ++i) showIf(m_pPropType[i], skill->propType == i);
}

// A hero whose skill has no row shows nothing.
void SkillInfo::updateSkillInfo() {
    warrior::WarriorBaseInfo* base = m_hero ? m_hero->getBaseInfo() : nullptr;
    skill::Skill* skill = base ? models()->getSkillModel()->getSkill(base->getSkillId()) : nullptr;
    if (!skill) return m_pSkillBox->reset();
    m_pSkillBox->updateView(skill, static_cast<signed char>(m_hero->getSlv()));
    showTexts(skill);
    m_pAttackRatio->setString(percent(skill->getAttackRatio(m_hero->getSlv())));
    const bool mine = models()->getWarriorModel()->isMyWarrior(m_hero);
    // At the skill limit the button stays in view but takes no taps.
    m_pSubmitButton->getButton()->setEnabled(!m_hero->checkSkillLimit());
    // Either the button or the close label shows, depending on whether the hero is the player's
    // own.
    m_pSubmitButton->setVisible(mine);
    m_pCloseLabel->setVisible(!mine);
}

void SkillInfo::closeCallBack() {
    // With a delegate, closing is left to it; a view without one takes itself off its parent.
    if (m_delegate) return m_delegate->closeInfoView(kSkillInfoView);
    removeFromParent();
}

void SkillInfo::menuCallBack() {
    if (!m_delegate) return;
    // Another player's hero can't be upgraded from here, so the tap only closes the view.
    if (!models()->getWarriorModel()->isMyWarrior(m_hero)) return closeCallBack();
    m_delegate->showInfoView(kSkillUpgradeView, m_hero, nullptr);
}

void SkillInfoSP::bind(LayoutBinder& layout) {
    SkillInfo::bind(layout);
    layout.member("m_pWarNum", m_pWarNum);
    layout.member("m_pWarContainer", m_pWarContainer);
}

void SkillInfoSP::updateSkillInfo() {
    warrior::WarriorBaseInfo* base = m_hero ? m_hero->getBaseInfo() : nullptr;
    SkillModel* skills = models()->getSkillModel();
    skill::Skill* skill = base ? skills->getSkill(base->getSpSkillId()) : nullptr;
    if (!skill) return m_pSkillBox->reset();
    showTexts(skill);
    m_pWarContainer->removeAllChildren();
    WarriorModel* heroes = models()->getWarriorModel();
    unsigned placed = 0, fielded = 0;
    const unsigned members[] = {skill->wid1, skill->wid2, skill->wid3};
    // The setting can lower the number of members but not raise it above 3, which keeps the index
    // inside the array.
    const unsigned most = std::min<unsigned>(3, configUInt("SKILL_SPECIAL_MAXWARRIOR"));
    for (unsigned i = 0; i < most; ++i) {
        // An id of 0 marks an unused place. Skipped members leave no gap, because placed moves on
        // only when a head was made.
        warrior::WarriorBaseInfo* member = members[i] ? heroes->getWarriorBaseByWID(members[i]) : nullptr;
        auto* head = member ? readLayout<WarriorHeadSmall>("ui/ccb/skill/warriorHeadUpLevel") : nullptr;
        if (!head) continue;
        head->setPosition(kHeadSpacing * float(placed++), 0);
        head->setWarriorInfo(member);
        showIf(head->getLevel(), false);
        fillHolder(head->getHeadContainer(), resources()->getWarriorIcon40PForFormation(member->getResId()));
        WarriorCurInfo* owned = heroes->getWarriorCurInfoByWID(members[i]);
        if (owned) fillHolder(head->getUpLevel(), resources()->getUpLevel(std::int8_t(owned->getWarriorUpLv())));
        // Counted only for members that have a head, so in "2/3" the first number can't exceed the
        // second.
        if (WarriorModel::isFielded(members[i])) {
            ++fielded;
        } else {
            for (engine::Node* part : head->getHeadContainer()->getChildren()) part->setShader("shader_mask_gray");
            // Without the cascade the opacity would not reach the children of the head.
            head->setCascadeOpacityEnabled(true);
            head->setOpacity(kBenchOpacity);
            // Among the members that aren't fielded, this mark tells those the player owns from
            // those still missing.
            showIf(head->getHas(), owned != nullptr);
        }
        m_pWarContainer->addChild(head);
    }
    // However many there are, the members stand in the middle of their place.
    if (placed > 0) {
        // From the start of the first head to the end of the last. Three heads of width 100 take
        // 130 * 2 + 100 = 360; in a container of 500 each moves by (500 - 360) / 2 = 70, so they
        // stand at 70, 200 and 330.
        const float heads =
            kHeadSpacing * float(placed - 1) + m_pWarContainer->getChildren().back()->getContentSize().width;
        const float offset = (m_pWarContainer->getContentSize().width - heads) / 2;
        for (engine::Node* head : m_pWarContainer->getChildren()) head->setPositionX(head->getPositionX() + offset);
    }
    const int level = skills->getSpecialSkillLv(skill);
    // An inactive skill has no level to take a ratio from, so this case must be split off before
    // the cast to unsigned, which would turn a negative level into a huge one.
    if (level == skill::Skill::kInactive) {
        m_pAttackRatio->setString("???");
        m_pSkillBox->updateView(skill, -1);
        showAll({m_pSkillBox->getNodeLevel(), m_pSkillBox->getSkillUpLevel()}, false);
    } else {
        m_pAttackRatio->setString(percent(skill->getAttackRatio(unsigned(level))));
        m_pSkillBox->updateView(skill, static_cast<signed char>(level));
    }
    m_pWarNum->setString(formatText("%d/%d", fielded, placed));
    // Shown whoever owns the hero, since here the button merely closes the view.
    m_pSubmitButton->setVisible(true);
    m_pCloseLabel->setVisible(false);
}

bool SkillInfoView::init() {
    if (!DLayer::init()) return false;
    m_skill = SkillInfo::create();
    m_special = SkillInfoSP::create();
    // Both or neither: setDelegate and setSkillInfo use the two views without a null check.
    if (!m_skill || !m_special) {
        m_skill.reset();
        m_special.reset();
        return false;
    }
    return true;
}

void SkillInfoView::setDelegate(WarriorDelegate* delegate) {
    m_skill->setDelegate(delegate);
    m_special->setDelegate(delegate);
}

void SkillInfoView::setSkillInfo(WarriorCurInfo* hero, unsigned skillId) {
    // Only detaches the view shown before; m_skill and m_special still own both, so they can be
    // added again.
    removeAllChildren();
    // Any id other than the hero's own skill picks the combination view, as does a hero without
    // base data. The id only makes this choice: the view takes its skill from the hero.
    const bool own = hero && hero->getBaseInfo() && hero->getBaseInfo()->getSkillId() == skillId;
    SkillInfo* view = own ? m_skill.get() : m_special.get();
    view->setWarrior(hero);
    addChild(view);
}
