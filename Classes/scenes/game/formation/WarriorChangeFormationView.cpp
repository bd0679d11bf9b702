/*
 * Supplies the hero-specific half of an editing page whose general flow lives in its base classes.
 * A slot looks its place up by index in the formation model, takes the hero standing there from
 * the warrior model and draws him, an empty place or a locked one. The page turns a slot index
 * into a position id, sends joins and swaps to the server, and marks the slots that the present
 * choice could affect. Replies to both requests come back through the base page's onCallBack,
 * while changes to the model arrive by the observer set in onEnter.
 */
#include "scenes/game/formation/WarriorChangeFormationView.h"

#include "components/LayoutWidget.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/formation/FormationEvents.h"
#include "model/formation/FormationModel.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/WarriorHeadMid.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"

namespace {

const LayoutWidget<ChangeFormationItem> kWidget{"ChangeFormationItem", "ui/ccb/formation/changeFormationItem"};

FormationModel* lineUp() { return models()->getFormationModel(); }

}  // namespace

void ChangeFormationItem::bind(LayoutBinder& layout) {
    ChangeFormationSlot::bind(layout);
    layout.member("m_pWarrior", m_pWarrior);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
}

void ChangeFormationItem::setChangeState(bool on) { m_pWarrior->setFlash(on); }

// The default result stands for a place that is not open. An open place carries the hero looked up
// by its wid, and draw accepts a null one.
ChangeFormationSlot::Place ChangeFormationItem::find() const {
    const formation::PositionInfo* position = lineUp()->getUnlockedPositionInfoByIndex(m_index);
    if (!position || !position->isOpened()) return {};
    return {true, models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid)};
}

void ChangeFormationItem::draw(const warrior::WarriorCurInfo* hero) {
    // The mark is hidden for an empty place, and its info is set only with a hero, since hero is
    // dereferenced for it.
    m_pWarriorTypeMark->setVisible(hero != nullptr);
    m_pWarrior->updateView(hero, 0, false, -1);
    if (hero) m_pWarriorTypeMark->setWarriorInfo(hero->getBaseInfo());
}

void ChangeFormationItem::drawLocked() {
    m_pWarriorTypeMark->setVisible(false);
    // A locked place is read through getPositionInfoByIndex, not the unlocked lookup that find
    // uses. The cast gives the null the pointer type that draw passes, so both calls resolve to
    // the same updateView; here the pid takes the place of -1.
    if (formation::PositionInfo* locked = lineUp()->getPositionInfoByIndex(m_index))
        m_pWarrior->updateView(static_cast<const warrior::WarriorCurInfo*>(nullptr), 0, false, int(locked->pid));
}

void WarriorChangeFormationView::bind(LayoutBinder& layout) {
    layout.members("m_pWarrior{}", m_slots, 1);
    bindPage(layout, "m_pWarriorListContainer");
}

void WarriorChangeFormationView::onEnter() {
    enter(kFormationChangeHeroes);
    observe(lineUp(), kUpdateFormation, &WarriorChangeFormationView::updateView, Refresh::now);
    DLayer::onEnter();
}

unsigned WarriorChangeFormationView::slotKey(unsigned index) const {
    const formation::PositionInfo* position = lineUp()->getUnlockedPositionInfoByIndex(index);
    // 0 stands for a place that is missing or not open, so callers must not take it for a position
    // id.
    return position && position->isOpened() ? position->id : 0;
}

void WarriorChangeFormationView::place(unsigned wid, unsigned positionId) {
    httpClient()->joinFormation(wid, positionId, {this, &ChangeFormationPage::onCallBack});
}

void WarriorChangeFormationView::swap(unsigned first, unsigned second) {
    httpClient()->changeFormation(first, second, {this, &ChangeFormationPage::onCallBack});
}

// A chosen hero makes every open place flash; a chosen manned place, the others that it could swap with.
void WarriorChangeFormationView::showMarks() {
    for (const auto& slot : m_slots) {
        if (slot->getLock()) continue;
        // The chosen place is matched by its position id, not by its slot index, and only while a
        // place is the thing chosen.
        const bool chosen = m_status == kFormationChangeSlot && slotKey(slot->getIndex()) == m_chosenKey;
        slot->setSelected(chosen);
        if (chosen) continue;
        if (m_status == kFormationChangeSlot)
            slot->setChangeState(slot->isHaveWarrior() && !m_chosenEmpty);
        else
            slot->setChangeState(m_status == kFormationChangeEntry);
    }
}
