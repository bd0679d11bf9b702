#include "scenes/game/formation/GundamEngineerChangeFView.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamEvents.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/formation/ChangeFormationList.h"
#include "utils/Lang.h"

namespace {

const LayoutWidget<GundamEngineerChangeFItem> kWidget{"GundamChangeFormationItem",
                                                      "ui/ccb/gundam/gundamChangeFormationItem"};

GundamEngineerFModel* engineers() { return models()->getGundamEFModel(); }

}  // namespace

void GundamEngineerChangeFItem::bind(LayoutBinder& layout) {
    ChangeFormationSlot::bind(layout);
    layout.member("m_pDefaultDriver", m_pDefaultDriver);
    layout.member("m_pUnlock", m_pUnlock);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pName", m_pName);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pCanChange", m_pCanChange);
}

void GundamEngineerChangeFItem::setLock(bool locked) {
    ChangeFormationSlot::setLock(locked);
    m_pUnlock->setVisible(!locked);
    m_pCanChange->setVisible(false);
}

void GundamEngineerChangeFItem::setEmpty(bool empty) {
    m_empty = empty;
    m_pName->setString("");
    m_pUnlock->setVisible(empty);
    m_pDefaultDriver->setVisible(empty);
    if (!empty) return;
    m_pContainer->removeAllChildren();
    m_pUpLevel->removeAllChildren();
}

void GundamEngineerChangeFItem::setChangeState(bool on) { m_pCanChange->setVisible(on); }

void GundamEngineerChangeFItem::updateView() {
    GundamEngineerFModel::Position* position = engineers()->getUnlockedPosInfoByIndex(m_index);
    if (position && position->unlocked) {
        setLock(false);
        const warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid);
        if (!hero || !hero->getBaseInfo()) return setEmpty(true);
        setEmpty(false);
        m_pName->setString(hero->getBaseInfo()->getWarriorName());
        m_pGrade->setColor(models()->getWarriorModel()->getWarriorColorByWid(hero->getWid()));
        fillHolder(m_pContainer, resources()->getWarriorIcon40PForDestiny(hero->getAvatarId()));
        fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(hero->getWarriorUpLv())));
        return;
    }
    setLock(true);
    m_empty = true;
    m_pDefaultDriver->setVisible(true);
    m_pContainer->removeAllChildren();
    m_pUpLevel->removeAllChildren();
    if (GundamEngineerFModel::Position* locked = engineers()->getPosInfoByIndex(m_index))
        m_pName->setString(localText("Unlock_Level%d", engineers()->getUnlockLevel(locked->slot)));
}

bool GundamEngineerChangeFView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/gundam/driverChangeFormation")) return false;
    for (unsigned i = 0; i < kSlots; ++i) {
        m_slots[i]->setIndex(i);
        m_slots[i]->setOnTouch({this, &ChangeFormationPage::touchSlot});
    }
    return true;
}

void GundamEngineerChangeFView::bind(LayoutBinder& layout) {
    for (unsigned i = 0; i < kSlots; ++i) layout.member(fmt::format("m_pWarrior{}", i + 1), m_slots[i]);
    layout.member("m_pDriverListContainer", m_pDriverListContainer);
    layout.member("m_pNoneWarrior", m_pNoneWarrior);
    layout.member("m_pLotteryButton", m_pLotteryButton);
    layout.menu("navToLottery", &GundamEngineerChangeFView::navToLottery);
}

void GundamEngineerChangeFView::onEnter() {
    enter(kFormationChangeEngineers);
    observe(engineers(), kGundamEFormationUpdate, &GundamEngineerChangeFView::updateView, Refresh::now);
    DLayer::onEnter();
}

void GundamEngineerChangeFView::onExit() {
    setChangeFormationListView(nullptr);
    DLayer::onExit();
}

void GundamEngineerChangeFView::updateView() {
    for (const auto& slot : m_slots) slot->updateView();
    const bool free = models()->getWarriorModel()->isHasWarriorsUnBattle();
    m_pNoneWarrior->setVisible(!free);
    if (!m_list) return;
    m_list->setVisible(free);
    if (free) m_list->updateWarriorList();
}

unsigned GundamEngineerChangeFView::slotKey(unsigned index) const {
    const GundamEngineerFModel::Position* position = engineers()->getUnlockedPosInfoByIndex(index);
    return position && position->unlocked ? position->pos : 0;
}

void GundamEngineerChangeFView::place(unsigned wid, unsigned pos) {
    httpClient()->joinGundamEFormation(wid, pos, {this, &ChangeFormationPage::onCallBack});
}

void GundamEngineerChangeFView::showMarks() {
    for (const auto& slot : m_slots) {
        if (slot->getLock()) continue;
        const bool chosen = m_status != kFormationChangeNone && slotKey(slot->getIndex()) == m_chosenKey;
        slot->setSelected(chosen);
        if (!chosen) slot->setChangeState(m_status == kFormationChangeEntry);
    }
}

void GundamEngineerChangeFView::navToLottery() { game()->NavigateTo(navigation::kNavLottery); }
