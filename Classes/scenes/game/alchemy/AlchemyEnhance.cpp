/*
 * Previews a pill's next level and asks the server to raise the pill to it. The opener sets the
 * pill and a delegate before the view enters, and updateAlchemyInfo then redraws whenever the pill
 * or the player's chi changes. The button checks the level cap and the chi, then sends the
 * request. A good reply either closes the view at the cap or plays the upgrade effect. Nothing
 * here writes to the pill or the chi: the numbers shown are read from the model at each redraw.
 */
#include "scenes/game/alchemy/AlchemyEnhance.h"

#include <fmt/format.h>

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/alchemy/AlchemyModel.h"
#include "model/config/ConfigModel.h"
#include "model/formation/FormationDelegate.h"
#include "network/HttpClient.h"
#include "scenes/game/alchemy/AlchemyLook.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/equip/EquipLook.h"
#include "utils/Lang.h"

using namespace alchemy;

namespace {

AlchemyModel* pills() { return models()->getAlchemyModel(); }

}  // namespace

bool AlchemyEnhance::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/alchemy/alchemyEnhance")) return false;
    // The button comes from the layout, so this must follow addLayout.
    m_pEnhanceButton->getButton()->setCallback({this, &AlchemyEnhance::enhanceCallBack});
    return true;
}

void AlchemyEnhance::bind(LayoutBinder& layout) {
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEquipGradeName", m_pEquipGradeName);
    layout.member("m_pEnhanceLevel", m_pEnhanceLevel);
    layout.member("m_pEnhanceLevel1", m_pEnhanceLevel1);
    layout.member("m_pEquipPropertyType", m_pEquipPropertyType);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pPropertyResult", m_pPropertyResult);
    layout.member("m_pPropertyGroup1", m_pPropertyGroup1);
    layout.member("m_pEquipPropertyType1", m_pEquipPropertyType1);
    layout.member("m_pProperty1", m_pProperty1);
    layout.member("m_pPropertyResult1", m_pPropertyResult1);
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pItemName", m_pItemName);
    layout.member("m_pItemNeed", m_pItemNeed);
    layout.member("m_pItemCount", m_pItemCount);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.menu("closeCallBack", &AlchemyEnhance::closeCallBack);
}

void AlchemyEnhance::onEnter() {
    DLayer::onEnter();
    // The pill has its own watch in setAlchemy. This one follows the chi, which can change while
    // the pill stays the same, and also draws the view on entry.
    observe(pills(), kUpdateAlchemyChiNum, &AlchemyEnhance::updateAlchemyInfo, Refresh::now);
}

void AlchemyEnhance::setAlchemy(AlchemyCurInfo* pill) {
    // Setting the same pill again keeps the present watch. Null is let through, so the view can be
    // left without a pill.
    if (pill && pill == m_pill) return;
    m_pill.watch(pill, kUpdateAlchemyInfo, &AlchemyEnhance::updateAlchemyInfo);
}

// The preview covers the first stat, which is the one that grows.
void AlchemyEnhance::updateAlchemyInfo() {
    const AlchemyCurInfo* pill = m_pill;
    // Without a pill or its base info there is no icon, name or stat to draw, so the fields keep
    // what they had.
    if (!pill || !pill->getBaseInfo()) return prompts::tip(localText("EquipInfoError"));
    const AlchemyBaseInfo* base = pill->getBaseInfo();
    fillHolder(m_pContainer, resources()->getAlchemyIcon80P(base->getResId()));
    fillName(m_pEquipGradeName, pill);
    m_pEnhanceLevel->setString(fmt::format("{}", pill->getLevel()));
    // A pill at level 9 shows 10 here, and one that cannot grow shows nothing.
    m_pEnhanceLevel1->setString(pill->isCanEnhance() ? fmt::format("{}", pill->getLevel() + 1) : "");

    // kAlchemyPropTotal stands for no stat. Each type starts there, so a stat that the model does
    // not fill in is left blank or hidden below.
    AlchemyPropType first = kAlchemyPropTotal, second = kAlchemyPropTotal, next = kAlchemyPropTotal;
    unsigned firstValue = 0, secondValue = 0, nextValue = 0;
    pills()->getAlchemyProp(pill, first, firstValue, second, secondValue);
    pills()->getAlchemyNextLevelProp(pill, next, nextValue);
    m_pEquipPropertyType->setAlchemyType(first);
    m_pProperty->setString(first < kAlchemyPropTotal ? statText(first, firstValue) : "");
    m_pPropertyResult->setString(next < kAlchemyPropTotal ? statText(next, nextValue) : "");
    m_pPropertyGroup1->setVisible(second < kAlchemyPropTotal);
    if (second < kAlchemyPropTotal) {
        m_pEquipPropertyType1->setAlchemyType(second);
        m_pProperty1->setString(statText(second, secondValue));
        // The second stat does not grow with this level, so the same value stands on both sides.
        m_pPropertyResult1->setString(statText(second, secondValue));
    }

    fillHolder(m_pItemBox->getContainer(), resources()->getItemIcon50P(configUInt("ITEM_CHINUM")));
    m_pItemBox->getGrade()->setVisible(false);
    m_pItemName->setString(localText("ChiNum"));
    m_pItemCount->setString(fmt::format("{}", pills()->getAlchemyChiNum()->getChiNum()));
    m_pItemNeed->setString(fmt::format("x{}", pills()->getAlchemyEnhanceCost(pill)));
}

void AlchemyEnhance::enhanceCallBack() {
    const AlchemyCurInfo* pill = m_pill;
    if (!pill) return;
    if (pill->checkLevelLimit()) return prompts::tip(localText("AlchemyMaxLevel"));
    // Chi equal to the cost is enough: at a cost of 50, a player with 50 goes on to the request
    // and one with 49 gets the tip.
    if (pills()->getAlchemyChiNum()->getChiNum() < pills()->getAlchemyEnhanceCost(pill))
        return prompts::tip(localText("AlchemyChiNumNotEnough"));
    httpClient()->alchemyStrengthen(pill->getId(), {this, &AlchemyEnhance::doEnhanceAlchemyCallBack}, false);
}

// At the cap there is nothing left to show here.
void AlchemyEnhance::doEnhanceAlchemyCallBack(JsonView, JsonView reply) {
    // The reply can arrive after the view has left the stage or lost its pill, and then there is
    // nothing to update. A failed reply plays no effect.
    if (!succeeded(reply) || !isRunning() || !m_pill) return;
    if (m_pill->checkLevelLimit()) return closeCallBack();
    // The effect is made at the first successful upgrade and reused after that. If its animation
    // cannot be had, only the effect is skipped, as the upgrade is already done.
    if (!m_effect) {
        m_effect = resources()->getUIAnimate("skillupgrade");
        if (!m_effect) return;
        // When it has played through, the effect takes itself out of the tree, while m_effect
        // keeps it alive for the next upgrade.
        m_effect->getAnimation()->addObserver({this, [this] { m_effect->removeFromParent(); }}, sp::COMPLETE);
    }
    // A second upgrade can come while the effect still plays. A node can have only one parent, so
    // it is taken out before it is added again, and it restarts from the beginning.
    m_effect->removeFromParent();
    m_effect->getAnimation()->stop();
    m_effect->getAnimation()->playByIndex(0);
    m_pEffectNode->addChild(m_effect);
}

void AlchemyEnhance::closeCallBack() {
    // The line-up comes first: when its delegate is set, the alchemy delegate is not told of the
    // closing.
    if (m_formation) return m_formation->showFormationView();
    if (m_delegate) m_delegate->closeInfoView(kAlchemyEnhance);
}
