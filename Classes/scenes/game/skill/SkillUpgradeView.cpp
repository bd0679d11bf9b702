/*
 * Raises a hero's own skill by spending scrolls. The view watches the hero, and updateSkillView
 * redraws the present and next level, the scrolls needed and those held. A tap checks the scrolls
 * and sends the request; upgradeCallBack then redraws and plays the effect. scrollsNeeded is the
 * one source of the price for the label, the look of the button and the check before sending, so
 * the three agree.
 */
#include "scenes/game/skill/SkillUpgradeView.h"

#include "armature/Armature.h"
#include "components//BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/base/EventCenter.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemModel.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorEvents.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/common/gui/SkillBox.h"
#include "scenes/game/warrior/HeroViews.h"
#include "utils/Lang.h"
#include "utils/SoundEvents.h"

using warrior::WarriorCurInfo;

namespace {

unsigned scroll() { return configUInt("ITEM_NEILIDAN"); }
// Null for a null hero or one without base data, so callers need to test only the result.
skill::Skill* skillOf(const WarriorCurInfo* hero) {
    return hero && hero->getBaseInfo() ? models()->getSkillModel()->getSkill(hero->getBaseInfo()->getSkillId())
                                       : nullptr;
}

}  // namespace

unsigned SkillUpgradeView::scrollsNeeded(const WarriorCurInfo* hero) {
    const skill::Skill* skill = skillOf(hero);
    // The skill is tested first: a null hero has no skill, so checkSkillLimit is never called on
    // null.
    if (!skill || hero->checkSkillLimit()) return 0;
    const unsigned next = models()->getSkillModel()->getSkillUpExp(skill->grade, hero->getSlv());
    // One scroll stands for one point of missing experience: with 120 needed and 45 held, 75
    // scrolls. The comparison keeps the unsigned difference from wrapping when more is held than
    // needed.
    return next > hero->getSexp() ? next - hero->getSexp() : 0;
}

bool SkillUpgradeView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/skill/skillUpgrade")) return false;
    m_pSubmitButton->getButton()->setCallback({this, &SkillUpgradeView::menuCallBack});
    return true;
}

void SkillUpgradeView::bind(LayoutBinder& layout) {
    layout.member("m_pCurUpLevel", m_pCurUpLevel);
    layout.member("m_pToUpLevel", m_pToUpLevel);
    layout.member("m_pCurProps", m_pCurProps);
    layout.member("m_pToProps", m_pToProps);
    layout.member("m_pCurItems", m_pCurItems);
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pSkillBox", m_pSkillBox);
    layout.member("m_pSubmitButton", m_pSubmitButton);
    layout.member("m_pEffectNode", m_pEffectNode);
    for (int i = 0; i < 4; ++i) layout.member(fmt::format("m_pPropType{}", i + 1), m_pPropType[i]);
    layout.menu("closeCallBack", &SkillUpgradeView::closeCallBack);
}

void SkillUpgradeView::setWarriorInfo(WarriorCurInfo* hero) {
    m_hero.watch(hero, kUpdateWarriorInfo, &SkillUpgradeView::updateSkillView);
}

void SkillUpgradeView::updateSkillView() {
    skill::Skill* skill = skillOf(m_hero);
    if (!skill) return tips()->error(localText("SkillInfoError"));
    const unsigned level = m_hero->getSlv();
    m_pSkillBox->updateView(skill, static_cast<signed char>(level));
    fillHolder(m_pItemBox->getContainer(), resources()->getItemIcon40P(scroll()));
    const auto* item = models()->getItemModel()->getItemBaseByID(scroll());
    m_pItemBox->getName()->setString(item ? item->getItemName() : "");
    m_pItemBox->getCount()->setString(formatText("X%d", scrollsNeeded(m_hero)));
    m_pCurItems->setString(formatText("%d", models()->getItemModel()->getItemNum(scroll())));
    m_pCurUpLevel->setString(formatText("%d", level));
    m_pCurProps->setString(formatText("x%d%%", int(skill->getAttackRatio(level) * 100)));
    // At the limit there is no next level to show, so the ratio for level + 1 is not asked for.
    const bool top = m_hero->checkSkillLimit();
    if (top) {
        m_pToProps->setString("");
    } else {
        m_pToUpLevel->setString(formatText("%d", level + 1));
        m_pToProps->setString(formatText("x%d%%", int(skill->getAttackRatio(level + 1) * 100)));
    }
    for (int i = 0; i < 4; ++i) showIf(m_pPropType[i], skill->propType == i);
    m_pSubmitButton->getButton()->setEnabled(!top);
    // Short of scrolls the button takes the tap to offer more, but looks shut.
    m_pSubmitButton->getButton()->setReady(models()->getItemModel()->getItemNum(scroll()) >= scrollsNeeded(m_hero));
    // Comes last because closing may take the view off the scene. This is also how the view goes
    // away after the upgrade that reaches the limit.
    if (top) closeCallBack();
}

void SkillUpgradeView::menuCallBack() {
    if (!m_hero) return;
    // Asked again at the tap, since a button that looks shut for want of scrolls still calls this.
    if (!prompts::hasItems(scroll(), scrollsNeeded(m_hero))) return;
    httpClient()->upgradeSkill(m_hero->getWid(), {this, &SkillUpgradeView::upgradeCallBack});
}

void SkillUpgradeView::upgradeCallBack(JsonView, JsonView reply) {
    // The view may have been closed while the request was under way.
    if (!succeeded(reply) || !isRunning()) return;
    updateSkillView();
    // The redraw closes the view when the hero has reached the limit, so the effect and the sound
    // need a second check.
    if (!isRunning()) return;
    playOnce(m_upgrade, "skillupgrade", m_pEffectNode);
    engine::EventCenter::shared()->postNotification(kPlaySfx, engine::String::create("skill_lvup"));
}

void SkillUpgradeView::closeCallBack() {
    if (m_delegate) return m_delegate->closeInfoView(kSkillUpgradeView);
    removeFromParent();
}
