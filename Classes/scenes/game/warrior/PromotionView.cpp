/*
 * Shows a hero's promotion level beside the next one and sends the request to raise it. The host
 * gives the hero through setWarrior, which watches it, and updatePromotion redraws the whole
 * screen from it when it changes. The request's reply only plays the success effect; the new
 * numbers come by way of the hero's update event. Reaching the promotion limit closes the view.
 */
#include "scenes/game/warrior/PromotionView.h"

#include "armature/Armature.h"
#include "components//BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/base/EventCenter.h"
#include "model/DataManager.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/warrior/HeroViews.h"
#include "utils/Lang.h"
#include "utils/SoundEvents.h"

using warrior::WarriorCurInfo;

namespace {

// The lowest colour grade whose heroes can be promoted; below it the submit button is disabled.
constexpr int kPromotableGrade = 2;

WarriorModel* heroes() { return models()->getWarriorModel(); }

}  // namespace

bool PromotionView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/warrior/promotion")) return false;
    m_pSubmitButton->getButton()->setCallback({this, &PromotionView::submitCallBack});
    return true;
}

void PromotionView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pCurUpLevel", m_pCurUpLevel);
    layout.member("m_pToUpLevel", m_pToUpLevel);
    layout.member("m_pCurProps", m_pCurProps);
    layout.member("m_pToProps", m_pToProps);
    layout.member("m_pCurItems", m_pCurItems);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pSubmitButton", m_pSubmitButton);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
    layout.menu("closeCallBack", &PromotionView::closeCallBack);
}

void PromotionView::setWarrior(WarriorCurInfo* hero) {
    m_hero.watch(hero, kUpdateWarriorInfo, &PromotionView::updatePromotion);
}

// The view forgets its hero until its host gives it one again, quietly: no hero is no fault here.
void PromotionView::onExit() {
    m_hero.reset();
    DLayer::onExit();
}

void PromotionView::updatePromotion() {
    warrior::WarriorBaseInfo* base = m_hero ? m_hero->getBaseInfo() : nullptr;
    if (!base) return tips()->error(localText("WarriorInfoError"));
    const engine::Color3B colour = heroes()->getWarriorColorByGrade(base->getRealGrade());
    fillHolder(m_pContainer, resources()->getWarriorIcon50PForDetail(m_hero->getAvatarId()));
    m_pGrade->setColor(colour);
    m_pLevel->setString(formatText("%i", m_hero->getWarriorLv()));
    m_pName->setString(base->getWarriorName());
    m_pCurItems->setString(formatText("%d", heroes()->getSoulCount(m_hero->getWid())));

    fillHolder(m_pItemBox->getContainer(), resources()->getWarriorIcon40P(m_hero->getAvatarId()));
    m_pItemBox->getGrade()->setColor(colour);
    m_pItemBox->getCount()->setString(formatText("X%d", heroes()->getWarriorUpSoul(m_hero)));
    m_pItemBox->getName()->setString(localText("%sSoul", base->getWarriorName().c_str()));

    fillHolder(m_pCurUpLevel, resources()->getUpLevel(std::int8_t(m_hero->getWarriorUpLv())));
    // Cleared apart from the branch below, because at the limit nothing refills it and the icon of
    // the level just reached would stay.
    m_pToUpLevel->removeAllChildren();
    m_pCurProps->setString(formatText("X%.1f%%", m_hero->getUpPercentCurrentLv()));
    if (m_hero->checkPromoteLimit()) {
        m_pToProps->setString("");
    } else {
        // A hero at promotion level 3 shows the icon of 3 on the left and that of 4 here. At the
        // limit there is no next level to ask for.
        fillHolder(m_pToUpLevel, resources()->getUpLevel(std::int8_t(m_hero->getWarriorUpLv() + 1)));
        m_pToProps->setString(formatText("X%.1f%%", m_hero->getUpPercentNextLv()));
    }
    m_pWarriorTypeMark->setWarriorInfo(base);
    // Enabled and ready are separate states. Colour grade 1, or a hero at the limit, disables the
    // button. Grade 2 below the limit with too few souls leaves it enabled but not ready, so
    // submitCallBack still runs and can alert.
    m_pSubmitButton->getButton()->setEnabled(base->getColorGrade() >= kPromotableGrade && !m_hero->checkPromoteLimit());
    // Too few souls: the tap says so.
    m_pSubmitButton->getButton()->setReady(heroes()->canWarriorUpNow(m_hero));
    // Has to stay last: closing can take the view off the stage, and onExit then drops m_hero,
    // which the lines above read.
    if (m_hero->checkPromoteLimit()) closeCallBack();
}

void PromotionView::submitCallBack() {
    if (!m_hero) return;
    // Asked again at the tap, since the button stays enabled when souls are short.
    if (!heroes()->canWarriorUpNow(m_hero)) return tips()->alert(localText("NotEnoughSoul"));
    // The reply may come after the view has left the stage, so the effect needs both a success and
    // a running view.
    httpClient()->promoteWarrior(m_hero->getWid(), {this, [this](JsonView, JsonView reply) {
                                                        if (succeeded(reply) && isRunning()) playSuccess();
                                                    }});
}

void PromotionView::playSuccess() {
    playOnce(m_success, "skillupgrade", m_pEffectNode);
    engine::EventCenter::shared()->postNotification(kPlaySfx, engine::String::create("warrior_soulup"));
}

void PromotionView::closeCallBack() {
    // A hosted view leaves closing to its host, which knows what to show next; without a host it
    // removes itself.
    if (m_delegate) return m_delegate->closeInfoView(kPromotionView);
    removeFromParent();
}
