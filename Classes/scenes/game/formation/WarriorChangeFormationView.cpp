#include "scenes/game/formation/WarriorChangeFormationView.h"

#include "components/LayoutWidget.h"
#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/formation/FormationEvents.h"
#include "model/formation/FormationModel.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/WarriorHeadMid.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/formation/ChangeFormationList.h"
#include "scenes/game/formation/ChangeFormationView.h"

namespace {

const LayoutWidget<ChangeFormationItem> kWidget{"ChangeFormationItem", "ui/ccb/formation/changeFormationItem"};

FormationModel* lineUp() { return models()->getFormationModel(); }

}  // namespace

void ChangeFormationItem::bind(LayoutBinder& layout) {
    ChangeFormationSlot::bind(layout);
    layout.member("m_pWarrior", m_pWarrior);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
}

void ChangeFormationItem::setEmpty(bool empty) {
    m_empty = empty;
    if (empty) m_pWarrior->updateView(static_cast<const warrior::WarriorCurInfo*>(nullptr), 0, false, -1);
    m_pWarriorTypeMark->setVisible(!empty);
}

void ChangeFormationItem::setLock(bool locked) {
    ChangeFormationSlot::setLock(locked);
    m_pWarrior->setFlash(false);
    m_pWarriorTypeMark->setVisible(false);
}

void ChangeFormationItem::setChangeState(bool on) { m_pWarrior->setFlash(on); }

void ChangeFormationItem::updateView() {
    formation::PositionInfo* position = lineUp()->getUnlockedPositionInfoByIndex(m_index);
    if (position && position->isOpened()) {
        setLock(false);
        const warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid);
        if (!hero) return setEmpty(true);
        setEmpty(false);
        m_pWarrior->updateView(hero, 0, false, -1);
        m_pWarriorTypeMark->setWarriorInfo(hero->getBaseInfo());
        return;
    }
    setLock(true);
    m_empty = true;
    if (formation::PositionInfo* locked = lineUp()->getPositionInfoByIndex(m_index))
        m_pWarrior->updateView(static_cast<const warrior::WarriorCurInfo*>(nullptr), 0, false, int(locked->pid));
}

bool WarriorChangeFormationView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/formation/warriorChangeFormation")) return false;
    for (unsigned i = 0; i < kSlots; ++i) {
        m_slots[i]->setIndex(i);
        m_slots[i]->setOnTouch({this, &ChangeFormationPage::touchSlot});
    }
    return true;
}

void WarriorChangeFormationView::bind(LayoutBinder& layout) {
    for (unsigned i = 0; i < kSlots; ++i) layout.member(fmt::format("m_pWarrior{}", i + 1), m_slots[i]);
    layout.member("m_pWarriorListContainer", m_pWarriorListContainer);
    layout.member("m_pNoneWarrior", m_pNoneWarrior);
    layout.member("m_pLotteryButton", m_pLotteryButton);
    layout.menu("navToLottery", &WarriorChangeFormationView::navToLottery);
}

void WarriorChangeFormationView::onEnter() {
    enter(kFormationChangeHeroes);
    observe(lineUp(), kUpdateFormation, &WarriorChangeFormationView::updateView, Refresh::now);
    DLayer::onEnter();
}

void WarriorChangeFormationView::onExit() {
    setChangeFormationListView(nullptr);
    DLayer::onExit();
}

void WarriorChangeFormationView::updateView() {
    for (const auto& slot : m_slots) slot->updateView();
    const bool free = models()->getWarriorModel()->isHasWarriorsUnBattle();
    m_pNoneWarrior->setVisible(!free);
    if (!m_list) return;
    m_list->setVisible(free);
    if (free) m_list->updateWarriorList();
}

unsigned WarriorChangeFormationView::slotKey(unsigned index) const {
    const formation::PositionInfo* position = lineUp()->getUnlockedPositionInfoByIndex(index);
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
        const bool chosen = m_status == kFormationChangeSlot && slotKey(slot->getIndex()) == m_chosenKey;
        slot->setSelected(chosen);
        if (chosen) continue;
        if (m_status == kFormationChangeSlot)
            slot->setChangeState(slot->isHaveWarrior() && !m_chosenEmpty);
        else
            slot->setChangeState(m_status == kFormationChangeEntry);
    }
}

void WarriorChangeFormationView::navToLottery() { game()->NavigateTo(navigation::kNavLottery); }
