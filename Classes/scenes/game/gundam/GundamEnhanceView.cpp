/*
 * Spends the enhance material to raise the shown gundam's level and plays an effect for the levels
 * gained. updateView works out whether a cost exists and whether enough material is held, and
 * leaves the answers in m_hasCost and m_enough. A tap goes through canSend, which reads those
 * flags and notes the current level, and then to the server. The reply handler compares the noted
 * level with the present one to decide on the effect.
 */
#include "scenes/game/gundam/GundamEnhanceView.h"

#include <fmt/format.h>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "armature/Bone.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/item/ItemModel.h"
#include "model/skill/Skill.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/gundam/GundamDelegate.h"
#include "utils/Lang.h"

using namespace gundam;

namespace {

// Used for the test, for the prompt and for the number that init writes on the view, so the three
// stay in step.
constexpr unsigned kAutoVip = 2;
constexpr unsigned kAutoPrivilege = 1;

// Either the VIP level or the privilege is enough.
bool autoOpen() {
    return player()->getVipLevel() >= kAutoVip || models()->getUserModel()->checkPrivilegeType(kAutoPrivilege);
}

}  // namespace

bool GundamEnhanceEffect::init(unsigned levels) {
    if (!DEffectNode::init()) return false;
    m_armature = resources()->getUIAnimate("equipenhance_sheng", sp::ZORDER);
    if (!m_armature) return false;
    // The observer is in place before showEnhance starts the animation, so its end cannot be
    // missed; animateEnd is what removes the node.
    m_armature->getAnimation()->addObserver({this, &GundamEnhanceEffect::animateEnd}, sp::COMPLETE);
    auto* number = engine::BitmapLabel::create(fmt::format("+{}", levels), "fonts/level.fnt");
    number->setAnchorPoint({0, 0.5f});
    // The label takes the place of the bone's first display and so moves with it. An armature
    // without this bone still plays, but shows no number.
    if (sp::Bone* bone = m_armature->getBone("num")) bone->replaceDisplayAt(number, 0);
    m_armature->setPosition(kDesignSize.center());
    showEnhance();
    return true;
}

void GundamEnhanceEffect::showEnhance() {
    m_armature->getAnimation()->playByIndex(0);
    addChild(m_armature);
}

void GundamEnhanceEffect::animateEnd() {
    // The callback runs before the removal, since removal may release this node.
    callback();
    removeFromParent();
}

bool GundamEnhanceView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/gundam/gundamEnhance")) return false;
    m_pItemBox->getTouchEvent()->setCallback({this, &GundamEnhanceView::onItemClick});
    m_pEnhanceBtn->getButton()->setCallback({this, &GundamEnhanceView::onEnhanceClick});
    m_pAutoEnhanceBtn->getButton()->setCallback({this, &GundamEnhanceView::onEnhanceAutoClick});
    m_pVipLvNeed->setString(fmt::format("{}", kAutoVip));
    return true;
}

void GundamEnhanceView::bind(LayoutBinder& layout) {
    bindHead(layout, "m_pGundamContainer");
    m_stats.bind(layout, "m_p");
    m_next.bind(layout, "m_pTo");
    layout.member("m_pPropHurt", m_pPropHurt);
    layout.member("m_pPropHeal", m_pPropHeal);
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pItemName", m_pItemName);
    layout.member("m_pItemNeedName", m_pItemNeedName);
    layout.member("m_pItemNeedNum", m_pItemNeedNum);
    layout.member("m_pItemNum", m_pItemNum);
    layout.member("m_pEnhanceBtn", m_pEnhanceBtn);
    layout.member("m_pAutoEnhanceBtn", m_pAutoEnhanceBtn);
    layout.member("m_pVipLvNeed", m_pVipLvNeed);
}

void GundamEnhanceView::updateView() {
    // Cleared before the null check, so that flags from an earlier gundam cannot let a tap
    // through.
    m_enough = m_hasCost = false;
    // A first answer that rests on the VIP rule alone; it stands if there is no gundam, and is
    // narrowed further down otherwise.
    m_pAutoEnhanceBtn->getButton()->setReady(autoOpen());
    const GundamInfo* gundam = m_gundam;
    if (!gundam) return;
    GundamModel* model = models()->getGundamModel();
    const GundamBaseInfo* base = gundam->getBaseInfo();
    showHead(*gundam);
    m_stats.show(gundam);
    // If the model gives no next level, show leaves these labels empty.
    m_next.show(model->getNextLevelGundam(gundam));

    // A level without a row in the table has no cost to show, and cannot be enhanced from: the line says so.
    const GundamLevelExp* cost = model->getLevelExp(gundam->getLevel());
    const unsigned need = cost && base ? cost->getExp(base->getGrade()) : 0;
    m_hasCost = cost && base;
    m_pItemNeedName->setString(localText(m_hasCost ? "GundamCostOne" : "GundamCostNone"));
    m_pItemNeedNum->setString(m_hasCost ? fmt::format("X{}", need) : "");
    ItemModel* items = models()->getItemModel();
    const item::ItemBase* material = items->getItemBaseByID(kMaterial);
    fillHolder(m_pItemBox->getContainer(), material ? resources()->getItemIcon40P(material->getResID()) : nullptr);
    if (material) {
        m_pItemBox->getGrade()->setColor(items->getItemColorByGrade(material->getItemGrade()));
        m_pItemName->setString(material->getItemName());
    }
    const unsigned held = items->getItemNum(kMaterial);
    m_pItemNum->setString(fmt::format("X{}", held));
    // Without a cost row need is 0 and any stock would pass, so m_hasCost is tested as well. With
    // a need of 5, holding 4 gives false and holding 5 gives true.
    m_enough = m_hasCost && held >= need;
    // At the highest level or short of oil, the taps say which.
    m_pEnhanceBtn->getButton()->setReady(gundam->canEnhance() && m_enough);
    m_pAutoEnhanceBtn->getButton()->setReady(autoOpen() && gundam->canEnhance() && m_enough);

    if (const skill::Skill* skill = gundam->getSkill()) {
        m_pPropHeal->setVisible(skill->type == skill::kSkillHeal);
        m_pPropHurt->setVisible(skill->type != skill::kSkillHeal);
    }
}

// More than a test: on success it also records the level that the reply is measured against, so
// call it right before sending. The level limit is checked before the material, so a gundam at its
// highest level gets that message even when material is short too.
bool GundamEnhanceView::canSend() {
    const GundamInfo* gundam = m_gundam;
    if (!gundam) return false;
    if (!gundam->canEnhance() || !m_hasCost) {
        prompts::tip(localText("GundamEnhanceMax"));
        return false;
    }
    if (!m_enough) {
        prompts::tip(localText("GundamEnhanceNotEnough"));
        return false;
    }
    m_levelBefore = gundam->getLevel();
    return true;
}

void GundamEnhanceView::onEnhanceClick() {
    if (canSend()) httpClient()->enhanceGundam(m_gundam->getId(), {this, &GundamEnhanceView::doEnhanceCallBack});
}

void GundamEnhanceView::onEnhanceAutoClick() {
    if (!m_gundam) return;
    // The prompt helper is asked only when neither the level nor the privilege opens the feature.
    if (!autoOpen() && !prompts::hasVipLevel(kAutoVip)) return;
    if (canSend()) httpClient()->enhanceAutoGundam(m_gundam->getId(), {this, &GundamEnhanceView::doEnhanceCallBack});
}

void GundamEnhanceView::doEnhanceCallBack(JsonView, JsonView reply) {
    // The view may have been closed while the request was under way; then m_gundam is null and
    // nothing plays.
    if (!succeeded(reply) || !isRunning() || !m_gundam) return;
    const unsigned level = m_gundam->getLevel();
    // Going from level 10 to 13 shows "+3". The comparison also keeps the unsigned subtraction
    // from wrapping when the level did not rise.
    if (level > m_levelBefore) game()->playEffect(GundamEnhanceEffect::create(level - m_levelBefore), false);
}

void GundamEnhanceView::onItemClick() {
    // The last argument makes the enhance view the place to return to when the item view closes.
    if (m_delegate) m_delegate->showItemInfo(item::ItemInfo::create(kMaterial, 1), GundamDelegate::kGundamViewEnhance);
}
