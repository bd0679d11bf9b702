/*
 * Shows one hero in a layout and turns taps on it into requests to the delegate. init wires the
 * buttons once; setWarrior then puts the hero under watch, and updateWarriorInfo redraws the whole
 * view from m_hero. What a tap means is kept in menu item tags: the operation buttons get fixed
 * ones in init, the skill boxes get the id of the skill they show on each redraw. With a delegate
 * set, the delegate does the opening and closing of views.
 */
#include "scenes/game/warrior/WarriorInfoView.h"

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/avatar/AvatarModel.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/SkillBox.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/warrior/WarriorFateView.h"
#include "utils/Lang.h"

using warrior::WarriorCurInfo;

namespace {

// menuCallBack switches on these tags, so they must stay distinct.
constexpr int kTransferTag = 0, kPromoteTag = 1, kDevelopTag = 2;
constexpr int kPromotableGrade = 2, kCarrierType = 2;

// A null list and an empty one both count as having no dresses.
bool hasDresses(const WarriorCurInfo* hero) {
    engine::Array* dresses = models()->getAvatarModel()->findAvatarInfoForWarrior(hero->getWid());
    return dresses && dresses->count() > 0;
}

}  // namespace

bool WarriorInfoView::init(WarriorInfoType kind) {
    if (!DLayer::init()) return false;
    m_heroes = models()->getWarriorModel();
    m_kind = kind;
    // The layout comes first because the lines below use the members that bind ties to it. The
    // fate view is only created here; updateWarriorInfo puts it into its holder.
    if (!addLayout("ui/ccb/warrior/warriorInfo") || !(m_fates = WarriorFateView::create())) return false;
    m_pOperate->setVisible(kind == kTypeOperate);
    m_pCloseOnly->setVisible(kind == kTypeCloseOnly);
    m_pCloseButton->getButton()->setCallback({this, &WarriorInfoView::closeCallBack});
    const std::pair<DButton*, int> operations[] = {
        {m_pTransForceButton, kTransferTag}, {m_pDevelopButton, kDevelopTag}, {m_pPromotionButton, kPromoteTag}};
    for (auto [button, tag] : operations) {
        button->getButton()->setTag(tag);
        button->getButton()->setCallback({this, &WarriorInfoView::menuCallBack});
    }
    // The boxes get no tag here, since it depends on the hero.
    for (SkillBox* box : {m_pSkillBox1.get(), m_pSkillBox2.get()})
        box->getTouchMenu()->setCallback({this, &WarriorInfoView::touchSkillCallBack});
    m_pDress1->setCallback({this, &WarriorInfoView::doDress});
    m_pDress2->setCallback({this, &WarriorInfoView::doDress});
    return true;
}

// The strings are the names used in the layout and have to match it. closeCallBack is tied by name
// here and is also the callback of m_pCloseButton, so both lead to the same method.
void WarriorInfoView::bind(LayoutBinder& layout) {
    layout.member("m_pWarriorSprite", m_pWarriorSprite);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pFateList", m_pFateList);
    layout.member("m_pSkillBox1", m_pSkillBox1);
    layout.member("m_pSkillBox2", m_pSkillBox2);
    layout.member("m_pAttack", m_pAttack);
    layout.member("m_pDefence", m_pDefence);
    layout.member("m_pHp", m_pHp);
    layout.member("m_pSpeed", m_pSpeed);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pOperate", m_pOperate);
    layout.member("m_pCloseOnly", m_pCloseOnly);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pTransForceButton", m_pTransForceButton);
    layout.member("m_pDevelopButton", m_pDevelopButton);
    layout.member("m_pPromotionButton", m_pPromotionButton);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
    layout.member("m_pDress1", m_pDress1);
    layout.member("m_pDress2", m_pDress2);
    layout.menu("closeCallBack", &WarriorInfoView::closeCallBack);
}

// Without a hero it shows at once, which gives the error tip.
void WarriorInfoView::setWarrior(WarriorCurInfo* hero) {
    // A hero already shown is skipped, as its changes arrive through the watch. The null test
    // comes first so that a second null in a row still gets through; comparing the pointers alone
    // would drop it.
    if (hero && hero == m_hero) return;
    m_hero.watch(hero, kUpdateWarriorInfo, &WarriorInfoView::updateWarriorInfo);
}

// Wraps bare base data in a WarriorCurInfo, so that both overloads share one path and the rest of
// the view reads only m_hero.
void WarriorInfoView::setWarrior(warrior::WarriorBaseInfo* base) { setWarrior(WarriorCurInfo::create(base)); }

void WarriorInfoView::updateWarriorInfo() {
    // Checked before any member is touched: without base data the view keeps what it showed before
    // and only the tip appears.
    warrior::WarriorBaseInfo* base = m_hero ? m_hero->getBaseInfo() : nullptr;
    if (!base) return tips()->error(localText("WarriorInfoError"));
    fillHolder(m_pFateList, m_fates);
    m_fates->setFateArray(base->getFateArray(), m_hero.get());
    fillHolder(m_pWarriorSprite, resources()->getWarriorIcon50PForDetail(m_hero->getAvatarId()));
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(m_hero->getWarriorUpLv())));
    m_pGrade->setColor(m_heroes->getWarriorColorByGrade(base->getRealGrade()));
    m_pLevel->setString(std::to_string(m_hero->getWarriorLv()));
    m_pName->setString(base->getWarriorName());
    m_pDesc->setString(base->getWarriorDesc());
    m_pAttack->setString(std::to_string(m_hero->computeWarriorFinalProps(warrior::kPropTypeAttak)));
    m_pDefence->setString(std::to_string(m_hero->computeWarriorFinalProps(warrior::kPropTypeDefence)));
    m_pHp->setString(std::to_string(m_hero->computeWarriorFinalProps(warrior::kPropTypeHp)));
    m_pSpeed->setString(std::to_string(m_hero->computeWarriorFinalProps(warrior::kPropTypeSpeed)));

    SkillModel* skills = models()->getSkillModel();
    // A skill that the model does not find empties its box and sets tag 0, which
    // touchSkillCallBack ignores. The tag is written on each redraw, so a box never keeps the id
    // of an earlier hero's skill.
    skill::Skill* own = skills->getSkill(base->getSkillId());
    own ? m_pSkillBox1->updateView(own, m_hero.get()) : m_pSkillBox1->reset();
    m_pSkillBox1->getTouchMenu()->setTag(int(own ? base->getSkillId() : 0));
    // The second box is given a level from the skill model, where the first is given the hero
    // itself.
    skill::Skill* combined = skills->getSkill(base->getSpSkillId());
    combined ? m_pSkillBox2->updateView(combined, static_cast<signed char>(skills->getSpecialSkillLv(combined)))
             : m_pSkillBox2->reset();
    m_pSkillBox2->getTouchMenu()->setTag(int(combined ? base->getSpSkillId() : 0));
    m_pWarriorTypeMark->setWarriorInfo(base);

    // Needs both a high enough colour grade and room to grow: grade 1 is refused at once, grade 2
    // passes until checkPromoteLimit says that the limit is reached.
    m_pPromotionButton->getButton()->setEnabled(base->getColorGrade() >= kPromotableGrade &&
                                                !m_hero->checkPromoteLimit());
    m_pTransForceButton->getButton()->setEnabled(!m_hero->checkLevelLimit() && base->getWtype() != kCarrierType);
    // Training below its level, and the picture of no dress, take the tap to say why nothing opens.
    m_pDevelopButton->getButton()->setReady(m_hero->checkDevelopLevel());
    // Both pictures are hidden first and at most one is shown again, so a view that moves on to
    // another hero does not keep the old one. A hero that is not the player's own shows neither.
    m_pDress1->setReady(false);
    m_pDress1->setVisible(false);
    m_pDress2->setVisible(false);
    if (m_heroes->isMyWarrior(m_hero)) (hasDresses(m_hero) ? m_pDress2 : m_pDress1)->setVisible(true);
}

// One callback for all three operations; without a delegate or a hero the tap is dropped.
void WarriorInfoView::menuCallBack(engine::MenuItem* sender) {
    if (!m_delegate || !m_hero) return;
    switch (sender->getTag()) {
    case kTransferTag: return m_delegate->showInfoView(kTransForceView, m_hero, nullptr);
    case kPromoteTag: return m_delegate->showInfoView(kPromotionView, m_hero, nullptr);
    case kDevelopTag:
        // setReady leaves the button open to taps, so the level has to be tested here again.
        if (!m_hero->checkDevelopLevel())
            return tips()->alert(localText("WarriorLevel%dCantDev", WarriorCurInfo::kDevelopLevel));
        return m_delegate->showInfoView(kDevelopView, m_hero, nullptr);
    default: return;
    }
}

// Serves both boxes: the tag says which skill was tapped, and the id travels to the delegate
// wrapped in an Integer.
void WarriorInfoView::touchSkillCallBack(engine::MenuItem* sender) {
    if (m_delegate && m_hero && sender->getTag() != 0)
        m_delegate->showInfoView(kSkillInfoView, m_hero, engine::Integer::create(sender->getTag()));
}

// Both dress pictures end here. The dresses are looked up at the tap, not inferred from the
// picture that was hit, so the answer follows the model even if the view was drawn earlier.
void WarriorInfoView::doDress() {
    if (!m_hero) return;
    if (!hasDresses(m_hero)) return tips()->alert(localText("WithoutDress"));
    if (m_delegate) m_delegate->showInfoView(kDressChangeView, m_hero, nullptr);
}

// A delegate takes over the closing completely; only a view without one removes itself.
void WarriorInfoView::closeCallBack() {
    if (m_delegate) return m_delegate->closeInfoView(kWarriorInfo);
    removeFromParent();
}
