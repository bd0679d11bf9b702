/*
 * Fills the hero panel that several result views share, and replays a one-shot UI effect. A result
 * view passes its layout binder on to the showcase's `bind`, which must have run before `show`
 * writes to the labels. The effect helper works on an armature that its caller keeps between
 * calls.
 */
#include "scenes/game/warrior/HeroViews.h"

#include "armature/Armature.h"
#include "armature/SPNotification.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "utils/Lang.h"

void HeroShowcase::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pAttack", m_pAttack);
    layout.member("m_pDefence", m_pDefence);
    layout.member("m_pHp", m_pHp);
    layout.member("m_pSpeed", m_pSpeed);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
}

void HeroShowcase::show(const warrior::WarriorCurInfo* hero) {
    warrior::WarriorBaseInfo* base = hero ? hero->getBaseInfo() : nullptr;
    // Leaves before the first label is touched, so a panel that was filled earlier keeps its old
    // content behind the tip.
    if (!base) return tips()->error(localText("WarriorInfoError"));
    fillHolder(m_pContainer, resources()->getWarriorAnimate(hero->getAvatarId()));
    fillHolder(m_pEffectNode, resources()->getUIAnimate("trans"));
    m_pGrade->setColor(models()->getWarriorModel()->getWarriorColorByWid(hero->getWid()));
    m_pName->setString(base->getWarriorName());
    m_pLevel->setString(formatText("%d", hero->getWarriorLv()));
    m_pAttack->setString(std::to_string(hero->computeWarriorFinalProps(warrior::kPropTypeAttak)));
    m_pDefence->setString(std::to_string(hero->computeWarriorFinalProps(warrior::kPropTypeDefence)));
    m_pHp->setString(std::to_string(hero->computeWarriorFinalProps(warrior::kPropTypeHp)));
    m_pSpeed->setString(std::to_string(hero->computeWarriorFinalProps(warrior::kPropTypeSpeed)));
    m_pWarriorTypeMark->setWarriorInfo(base);
}

void playOnce(RefPtr<sp::Armature>& cached, const std::string& name, engine::Node* parent) {
    // The assignment inside the condition makes the armature once. If that fails, `cached` stays
    // null and the next call tries again.
    if (!cached && (cached = resources()->getUIAnimateOnly(name))) {
        sp::Armature* armature = cached;
        // Added only where the armature is made. Added on each play, the observers would pile up
        // on the kept armature.
        armature->getAnimation()->addObserver({armature, [armature] { armature->removeFromParent(); }}, sp::COMPLETE);
    }
    if (!cached || !parent) return;
    // A node can have one parent at a time, so a replay first leaves the old one, even when the
    // last run has not ended. `cached` keeps the armature alive in between.
    cached->removeFromParent();
    cached->getAnimation()->stop();
    cached->getAnimation()->playByIndex(0, -1, 0, true);
    parent->addChild(cached);
}
