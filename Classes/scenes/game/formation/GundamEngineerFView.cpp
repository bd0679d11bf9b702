/*
 * Shows the fighting gundam with its engineer slots, in one of two modes fixed by init. With `own`
 * set, onEnter subscribes to the two gundam models, and their events redraw the slots and the
 * look. Otherwise nothing is observed here, and the owner fills both through slot() and
 * gundamLook(). init loads the layout first, because the steps after it work on members that bind
 * fills.
 */
#include "scenes/game/formation/GundamEngineerFView.h"

#include "model/DataManager.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/formation/EngineerSlot.h"

bool GundamEngineerFView::init(bool own) {
    m_own = own;
    if (!addLayout(own ? kOwnLayout : kOtherLayout)) return false;
    for (unsigned i = 0; i < kSlots; ++i) {
        if (own) m_slots[i]->setIndex(i);
        m_slots[i]->setOnTouch({this, &GundamEngineerFView::showEngineerInfoView});
    }
    m_gundamLook.show(nullptr, "");
    return true;
}

void GundamEngineerFView::bind(LayoutBinder& layout) {
    for (unsigned i = 0; i < kSlots; ++i) layout.member(fmt::format("m_pWarrior{}", i + 1), m_slots[i]);
    layout.member("m_pWarriorListContainer", m_pWarriorListContainer);
    layout.member("m_pWarriorInfoContainer", m_pWarriorInfoContainer);
    m_gundamLook.bind(layout);
    if (!m_own) layout.menu("closeCallBack", &GundamEngineerFView::closeCallBack);
}

void GundamEngineerFView::onEnter() {
    OnStage::onEnter();
    if (!m_own) return;
    observe(models()->getGundamEFModel(), kGundamEFormationUpdate, &GundamEngineerFView::updateEnigneerView,
            Refresh::now);
    observe(models()->getGundamModel(), kGundamInformationUpdate, &GundamEngineerFView::resetGundam, Refresh::now);
}

void GundamEngineerFView::updateEnigneerView() {
    for (const auto& slot : m_slots) slot->updateView();
}

void GundamEngineerFView::resetGundam() {
    // The model's event points the watch at the gundam it now returns, and that gundam's own event
    // redraws it. Watching one gundam for good would miss a change to another.
    m_gundam.watch(models()->getGundamModel()->getGundamInformation(), kGundamInfoUpdate,
                   &GundamEngineerFView::updateGundamView);
}

void GundamEngineerFView::updateGundamView() {
    const gundam::GundamInfo* gundam = m_gundam;
    // A gap anywhere in the chain ends in an empty name, which the look shows as not equipped.
    const warrior::WarriorCurInfo* carrier = gundam ? gundam->getEquipedWarrior() : nullptr;
    const warrior::WarriorBaseInfo* base = carrier ? carrier->getBaseInfo() : nullptr;
    m_gundamLook.show(gundam, base ? base->getWarriorName() : "");
}

void GundamEngineerFView::showEngineerInfoView(unsigned index) {
    // A position that the model does not return as unlocked ignores the touch.
    auto* position = models()->getGundamEFModel()->getUnlockedPosInfoByIndex(index);
    if (!position || !m_onTouch) return;
    m_onTouch(models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid));
}

void GundamEngineerFView::closeCallBack() {
    if (m_onClose) m_onClose();
}
