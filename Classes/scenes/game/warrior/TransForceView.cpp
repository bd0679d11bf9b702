/*
 * Moves experience, skill experience and pills from a source hero to a target at one of two
 * grades. The host sets the target, the picker sets the source, and a change of either ends in
 * updateTransForceExp, which previews both grades. That preview also records whether a grade would
 * hit the level cap, and submitCallBack relies on it to ask for confirmation before `send`. A
 * successful reply hands over to the result view through the delegate, and that view leads back to
 * the transfer screen.
 */
#include "scenes/game/warrior/TransForceView.h"

#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/formation/FormationModel.h"
#include "model/item/ItemModel.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "utils/Lang.h"

using warrior::WarriorCurInfo;

namespace {

const LayoutWidget<TransForceHead> kHead{"TransForceHead", "ui/ccb/warrior/transForceHead"};

// Heroes of this type can give their experience only while they are not in the formation; see the
// filter below.
constexpr int kCarrierType = 2;

// The two grades: their pill, their request type and the shares that they move.
struct GradeRule {
    // A configuration key, not an item id; `init` looks the id up.
    const char* pill;
    unsigned requestType;
    // `exp` is applied to hero and skill experience alike, `pills` to the source's development
    // items.
    double exp, pills;
};
// The index is the grade used throughout. A source with 1000 experience and 10 development items
// gives 800 and 4 at grade 0, and 1000 and 5 at grade 1.
constexpr GradeRule kRules[] = {{"ITEM_CHUANGONGDAN1", 1, 0.8, 0.4}, {"ITEM_CHUANGONGDAN2", 2, 1, 0.5}};

WarriorModel* heroes() { return models()->getWarriorModel(); }

}  // namespace

// True for a hero that may be the source. Level 1 and below is refused here as it is in
// submitCallBack, since such a hero counts as having nothing to give. A hero of kCarrierType
// passes unless it is in battle; one of another type passes unless it is the target.
bool TransForceWarriorFilter::operator()(WarriorCurInfo* hero) {
    if (!hero || hero->getWarriorLv() <= 1) return false;
    if (hero->getBaseInfo() && hero->getBaseInfo()->getWtype() == kCarrierType)
        return !models()->getFormationModel()->isWarriorBattle(hero->getWid());
    return hero->getWid() != m_targetWid;
}

// The head

void TransForceHead::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
}

// The look of an empty slot: level 0, the colour of grade 1, no picture and no name. Used at the
// start and whenever there is no hero to show.
void TransForceHead::reset() {
    m_pLevel->setString(formatText("%d", 0));
    m_pGrade->setColor(heroes()->getWarriorColorByGrade(1));
    m_pContainer->removeAllChildren();
    m_pName->setString("");
    m_pWarriorTypeMark->setWarriorInfo(nullptr);
}

// The part common to both setWarriorInfo overloads. It empties the picture holder and leaves the
// level alone, so the callers add what differs: the picture, and the level for a real hero.
void TransForceHead::updateWarriorInfo(warrior::WarriorBaseInfo* base) {
    if (!base) return reset();
    m_pGrade->setColor(heroes()->getWarriorColorByWid(base->getWarriorId()));
    m_pContainer->removeAllChildren();
    m_pName->setString(base->getWarriorName());
    m_pWarriorTypeMark->setWarriorInfo(base);
}

void TransForceHead::setWarriorInfo(warrior::WarriorBaseInfo* base) {
    updateWarriorInfo(base);
    if (base) fillHolder(m_pContainer, resources()->getWarriorIcon50PForDetail(base->getResId()));
}

void TransForceHead::setWarriorInfo(WarriorCurInfo* hero) {
    if (!hero) return reset();
    updateWarriorInfo(hero->getBaseInfo());
    m_pLevel->setString(formatText("%d", hero->getWarriorLv()));
    // Uses the hero's own avatar, where the overload for a bare configuration has just the
    // resource id to go by.
    fillHolder(m_pContainer, resources()->getWarriorIcon50PForDetail(hero->getAvatarId()));
}

// The transfer screen

bool TransForceView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/warrior/transForce")) return false;
    for (int grade = 0; grade < 2; ++grade) {
        m_grades[grade].pill = configUInt(kRules[grade].pill);
        m_grades[grade].requestType = kRules[grade].requestType;
        // The tag carries the grade, because both buttons share one callback and submitCallBack
        // reads it back.
        m_grades[grade].submit->getButton()->setTag(grade);
        m_grades[grade].submit->getButton()->setCallback({this, &TransForceView::submitCallBack});
    }
    m_pFrom->reset();
    m_pTo->reset();
    m_addButton = resources()->getUIAnimate("trans_add_button");
    // Needs m_addButton to be there already in order to place it. No target is set yet, so the
    // preview part returns early.
    updateTransForceFrom();
    return true;
}

void TransForceView::bind(LayoutBinder& layout) {
    layout.member("m_pSelectFrom", m_pSelectFrom);
    layout.member("m_pFrom", m_pFrom);
    layout.member("m_pTo", m_pTo);
    const char* names[] = {"Normal", "Great"};
    // Two naming schemes meet on one index: grade 1 binds "m_pSubmitButton1" as well as
    // "m_pLabelExpGreat".
    for (int grade = 0; grade < 2; ++grade) {
        Grade& g = m_grades[grade];
        layout.member(fmt::format("m_pSubmitButton{}", grade), g.submit);
        layout.member(fmt::format("m_pItemCount{}", grade), g.held);
        layout.member(fmt::format("m_pItemBox{}", grade), g.box);
        layout.member(fmt::format("m_pLabelExp{}", names[grade]), g.exp);
        layout.member(fmt::format("m_pLabelLv{}", names[grade]), g.level);
        layout.member(fmt::format("m_pLabelSkill{}", names[grade]), g.skill);
        layout.member(fmt::format("m_pLabelNum{}", names[grade]), g.pills);
    }
    layout.menu("closeCallBack", &TransForceView::closeCallBack);
    layout.menu("selectCallBack", &TransForceView::selectCallBack);
}

void TransForceView::setWarrior(WarriorCurInfo* target) {
    m_target.watch(target, kUpdateWarriorInfo, &TransForceView::updateTransForce);
}

// Each opening starts with an empty source.
void TransForceView::onExit() {
    setFromWarriorID(0);
    DLayer::onExit();
}

// Wid 0 means no source and skips the lookup. Giving the current source again changes nothing and
// keeps its watch.
void TransForceView::setFromWarriorID(unsigned wid) {
    WarriorCurInfo* source = wid ? heroes()->getWarriorCurInfoByWID(wid) : nullptr;
    if (source == m_source) return;
    m_source.watch(source, kUpdateWarriorInfo, &TransForceView::updateTransForceFrom);
}

void TransForceView::setSelectedWarrior(WarriorCurInfo* hero) {
    if (hero) setFromWarriorID(hero->getWid());
}

void TransForceView::updateTransForceFrom() {
    m_pSelectFrom->setVisible(!m_source);
    if (m_addButton) {
        // Detached whatever the state, then attached again only while the slot is empty, so it is
        // not added while it still has a parent.
        m_addButton->removeFromParent();
        if (m_pSelectFrom->isVisible()) m_pSelectFrom->addChild(m_addButton);
    }
    m_pFrom->setWarriorInfo(m_source.get());
    updateTransForceExp();
}

// A target already past its limit, or past the total at its capped level, gains nothing rather than wrapping round.
void TransForceView::updateTransForceExp() {
    const std::uint64_t sourceExp = m_source ? m_source->getWarriorExp() : 0;
    const unsigned sourceSkillExp = m_source ? m_source->getSexp() : 0,
                   sourcePills = m_source ? m_source->getDevelopItemNum() : 0;
    // Quiet, unlike updateTransForce, because the source side can refresh before a target is set.
    if (!m_target || !m_target->getBaseInfo()) return;
    for (int grade = 0; grade < 2; ++grade) {
        Grade& g = m_grades[grade];
        // Without its stone, a hero to give or room to grow, a transfer takes the tap to say why, but looks shut.
        g.submit->getButton()->setReady(models()->getItemModel()->getItemNum(g.pill) >= 1 && m_source &&
                                        m_source->getWarriorLv() > 1 && !m_target->checkLevelLimit());
        // Conversion to an integer cuts the fraction off: 7 pills at 0.4 make 2.8 and count as 2,
        // and at 0.5 make 3.5 and count as 3.
        const auto exp = std::uint64_t(double(sourceExp) * kRules[grade].exp);
        const auto skillExp = unsigned(sourceSkillExp * kRules[grade].exp);
        const auto pills = unsigned(sourcePills * kRules[grade].pills);
        // A throwaway hero with the target's wid takes the experience, so the level and cap follow
        // from the hero's own rules while the real target stays untouched.
        RefPtr<WarriorCurInfo> preview = WarriorCurInfo::create(m_target->getWid());
        if (!preview) return;
        // The preview is made from the wid alone, so it needs the target's present experience as
        // well as the share.
        preview->addTransForceExp(m_target->getWarriorExp() + exp);
        // Read after the experience is added, and kept for submitCallBack, which asks the player
        // to confirm a transfer that reaches the cap.
        g.capped = preview->checkLevelMaxByTransForce();
        // The label shows what the target really gains, not what the source gives. With a target
        // at 500, a share of 800 and a preview that ends at 1000, it reads 500.
        const std::uint64_t gained = preview->getWarriorExp() > m_target->getWarriorExp()
                                         ? preview->getWarriorExp() - m_target->getWarriorExp()
                                         : 0;
        // The cast matches %llu on platforms where the 64-bit type is an unsigned long.
        g.exp->setString(formatText("%llu", static_cast<unsigned long long>(gained)));
        // Skill experience takes no part in the level cap above; its level is looked up from the
        // target's own amount plus the share.
        const unsigned skill = models()->getSkillModel()->getSkillLevelByExp(m_target->getBaseInfo()->getSkillId(),
                                                                             m_target->getSexp() + skillExp);
        g.skill->setString(formatText("%u", skill));
        g.level->setString(formatText("%u", preview->getWarriorLv()));
        g.pills->setString(formatText("%u", pills));
    }
}

void TransForceView::updateTransForce() {
    if (!m_target || !m_target->getBaseInfo()) return tips()->error(localText("WarriorInfoError"));
    m_pTo->setWarriorInfo(m_target.get());
    for (Grade& g : m_grades) {
        fillHolder(g.box->getContainer(), resources()->getItemIcon40P(g.pill));
        const auto* item = models()->getItemModel()->getItemBaseByID(g.pill);
        g.box->getName()->setString(item ? item->getItemName() : "");
        // A transfer takes one pill, in line with the test for at least 1 that makes the button
        // ready.
        g.box->getCount()->setString(formatText("X%d", 1));
        g.held->setString(formatText("%d", models()->getItemModel()->getItemNum(g.pill)));
    }
    // Runs here too because the gains and the button's state depend on the target as much as on
    // the source.
    updateTransForceExp();
}

void TransForceView::selectCallBack() {
    if (!m_target) return;
    // The filter needs the target's wid to keep a hero from being offered as its own source, hence
    // the check for a target above.
    WarriorSelectPopup* picker = WarriorSelectPopup::create(TransForceWarriorFilter::create(m_target->getWid()));
    if (!picker) return;
    picker->m_selectDelegate = this;
    picker->setSelectedWarrior(m_source);
    openInside(picker, 10);
}

void TransForceView::submitCallBack(engine::MenuItem* sender) {
    const int grade = sender->getTag();
    // The tag indexes m_grades, so it is checked against 0 and 1 before use.
    if (!m_target || grade < 0 || grade > 1) return;
    // The button can be tapped even when it is not ready, so the conditions are tested again here,
    // and the first that fails ends the tap: the target's limit, then the pill, then the source.
    if (m_target->checkLevelLimit()) return tips()->alert(localText("WarriorIsMaxLevel"));
    if (!prompts::hasItems(m_grades[grade].pill)) return;
    if (!m_source || m_source->getWarriorLv() <= 1) return tips()->alert(localText("selectWarrior"));
    if (m_grades[grade].capped) {
        DMessageBox* box =
            DMessageBox::showMessageBox(localText("warriorTransForceMessage"), {this, &TransForceView::inheritWarrior});
        // The answer callback receives just the answer and the box, so the chosen grade rides
        // along on the box.
        if (box) box->setUserObject(engine::Integer::create(grade));
        return;
    }
    send(unsigned(grade));
}

void TransForceView::inheritWarrior(MessageType answer, DMessageBox* box) {
    if (answer == kMessageTypeCancel) return;
    // A missing box, or one without a boxed grade, sends nothing.
    if (auto* grade = box ? dynamic_cast<engine::Integer*>(box->getUserObject()) : nullptr)
        send(unsigned(grade->getValue()));
}

void TransForceView::send(unsigned grade) {
    // Tested again because a confirmation can arrive some time after submitCallBack made its
    // checks.
    if (!m_source || !m_target) return;
    httpClient()->inheritWarrior(m_source->getWid(), m_target->getWid(), m_grades[grade].requestType,
                                 {this, [this](JsonView, JsonView reply) {
                                      // A reply that arrives after the view has left the stage
                                      // must not open a result over another screen.
                                      if (!succeeded(reply) || !isRunning()) return;
                                      if (m_delegate) m_delegate->showInfoView(kTransSettleView, m_target, nullptr);
                                  }});
}

void TransForceView::closeCallBack() {
    if (m_delegate) return m_delegate->closeInfoView(kTransForceView);
    removeFromParent();
}

// The result

bool WarriorTransForceSettleView::init() { return DLayerModal::init() && addLayout("ui/ccb/warrior/transForceSettle"); }

void WarriorTransForceSettleView::bind(LayoutBinder& layout) {
    m_showcase.bind(layout);
    layout.menu("menuCallBack", &WarriorTransForceSettleView::menuCallBack);
}

void WarriorTransForceSettleView::onEnter() {
    game()->setNavigatorVisable(false);
    // Reads m_hero, which has to be set before the view enters the stage; a kept view is refilled
    // in this way for each new hero.
    m_showcase.show(m_hero);
    DLayerModal::onEnter();
}

void WarriorTransForceSettleView::onExit() {
    game()->setNavigatorVisable(true);
    DLayerModal::onExit();
}

void WarriorTransForceSettleView::menuCallBack() {
    // Closing the result returns to the transfer screen with the same target, ready for another
    // source.
    if (m_delegate) m_delegate->showInfoView(kTransForceView, m_hero, nullptr);
}
