/*
 * Shows the fighting gundam and lets the player put another in its place. Entering the page
 * observes the model, which leads to watching the current gundam object, whose updates redraw the
 * page. A choice ends in a server request, and its reply both redraws the page and goes on to the
 * shared page handling.
 */
#include "scenes/game/formation/GundamChangeFormationView.h"

#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/formation/ChangeFormationList.h"
#include "scenes/game/formation/ChangeFormationView.h"

bool GundamChangeFormationView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/gundam/gundamChangeFormation")) return false;
    m_pSelected->setVisible(false);
    m_pCanChange->setVisible(false);
    // The nodes exist only once the layout has been read, so they are handed over after addLayout.
    // Both looks get the same gundam node.
    m_look.m_pDefault = m_pNoGundamNode;
    m_look.m_pGundam = m_fighting.m_pGundam = m_pGundamNode;
    return true;
}

void GundamChangeFormationView::bind(LayoutBinder& layout) {
    layout.member("m_pGundamNode", m_pGundamNode);
    layout.member("m_pNoGundamNode", m_pNoGundamNode);
    layout.member("m_pChangeBtn", m_pChangeBtn);
    layout.member("m_pSelected", m_pSelected);
    layout.member("m_pCanChange", m_pCanChange);
    layout.member("m_pGundamListContainer", m_pGundamListContainer);
    layout.member("m_pNoneGundam", m_pNoneGundam);
    layout.member("m_pGundamContainer", m_look.m_pContainer);
    layout.member("m_pCollectBtn", m_pCollectBtn);
    layout.member("m_pName", m_look.m_pName);
    layout.member("m_pLevel", m_look.m_pLevel);
    layout.member("m_pGrade", m_look.m_pGrade);
    layout.member("m_pUpLevel", m_look.m_pUpLevel);
    layout.member("m_pHurt", m_fighting.m_pPropHurt);
    layout.member("m_pHeal", m_fighting.m_pPropHeal);
    layout.member("m_pAbility", m_fighting.m_pAbility);
    layout.member("m_pSkillZone", m_fighting.m_pSkillZone);
    layout.member("m_pEquipedWarrior", m_fighting.m_pEquipedWarrior);
    layout.menu("onClickChangeGundam", &GundamChangeFormationView::onClickChangeGundam);
    layout.menu("onCollectClick", &GundamChangeFormationView::onCollectClick);
}

void GundamChangeFormationView::onEnter() {
    enter(kFormationChangeGundam);
    observe(models()->getGundamModel(), kGundamInformationUpdate, &GundamChangeFormationView::resetGundam,
            Refresh::now);
    DLayer::onEnter();
}

// The model may come to hold a different gundam object, so the watch is set again on each model
// update rather than once on entering.
void GundamChangeFormationView::resetGundam() {
    m_gundam.watch(models()->getGundamModel()->getGundamInformation(), kGundamInfoUpdate,
                   &GundamChangeFormationView::updateView);
}

// Copes with no fighting gundam: both looks are then given null, and the carrier's name is empty.
// The name is also empty when the carrier has no base info.
void GundamChangeFormationView::updateView() {
    const gundam::GundamInfo* gundam = m_gundam;
    m_look.show(gundam);
    const warrior::WarriorCurInfo* carrier = gundam ? gundam->getEquipedWarrior() : nullptr;
    m_fighting.show(gundam, carrier && carrier->getBaseInfo() ? carrier->getBaseInfo()->getWarriorName() : "");
    const bool candidates = models()->getGundamModel()->hasUnInforGundam();
    m_pChangeBtn->setEnabled(candidates);
    m_pNoneGundam->setVisible(!candidates);
    // The button and the hint are set before this, so they are right even while there is no list.
    if (!m_list) return;
    m_list->setVisible(candidates);
    if (candidates) m_list->updateView();
}

// The position goes unused, as this page has a single slot with the constant key 1.
void GundamChangeFormationView::place(unsigned gundamId, unsigned) {
    httpClient()->inforGundam(gundamId, {this, [this](JsonView args, JsonView reply) {
                                             // The reply can arrive after the page has left the
                                             // stage, so it redraws only while running. The shared
                                             // handler gets the reply in either case, failures
                                             // included.
                                             if (succeeded(reply) && isRunning()) updateView();
                                             onCallBack(args, reply);
                                         }});
}

// At most one mark shows: the first when the slot was picked, the second when a list entry was.
// Any other status hides both.
void GundamChangeFormationView::showMarks() {
    m_pSelected->setVisible(m_status == kFormationChangeSlot);
    m_pCanChange->setVisible(m_status == kFormationChangeEntry);
}

// Navigation comes first, then the line-up is turned to its first page, if there is an editor with
// a delegate to ask.
void GundamChangeFormationView::onCollectClick() {
    game()->NavigateTo(navigation::kNavFormation);
    if (m_editor && m_editor->getDelegate()) m_editor->getDelegate()->setFormationPage(0);
}
