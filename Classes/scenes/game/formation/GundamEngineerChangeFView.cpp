/*
 * Draws the engineer slots of the line-up editor and sends the player's choice for one of them to
 * the server. Each slot looks itself up in the engineer model by index and is drawn as locked,
 * open but empty, or manned. The page addresses a slot by the model's position number instead,
 * which serves both as the key of the chosen slot and as the target of the join request.
 */
#include "scenes/game/formation/GundamEngineerChangeFView.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamEvents.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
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

// Gives three answers: a default place for a locked slot, true with null for an open empty one,
// and true with the hero for a manned one. A hero without base info counts as none, which is why
// draw can read the name without checking.
ChangeFormationSlot::Place GundamEngineerChangeFItem::find() const {
    const GundamEngineerFModel::Position* position = engineers()->getUnlockedPosInfoByIndex(m_index);
    if (!position || !position->unlocked) return {};
    const warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid);
    return {true, hero && hero->getBaseInfo() ? hero : nullptr};
}

void GundamEngineerChangeFItem::draw(const warrior::WarriorCurInfo* hero) {
    m_pName->setString(hero ? hero->getBaseInfo()->getWarriorName() : "");
    m_pUnlock->setVisible(!hero);
    m_pDefaultDriver->setVisible(!hero);
    // Icon and upgrade mark are children of their holders, so an emptied slot has to drop them or
    // the last hero would stay visible.
    if (!hero) {
        m_pContainer->removeAllChildren();
        m_pUpLevel->removeAllChildren();
        return;
    }
    m_pGrade->setColor(models()->getWarriorModel()->getWarriorColorByWid(hero->getWid()));
    fillHolder(m_pContainer, resources()->getWarriorIcon40PForDestiny(hero->getAvatarId()));
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(hero->getWarriorUpLv())));
}

void GundamEngineerChangeFItem::drawLocked() {
    m_pUnlock->setVisible(false);
    m_pDefaultDriver->setVisible(true);
    m_pContainer->removeAllChildren();
    m_pUpLevel->removeAllChildren();
    // Looked up among all positions, not just the unlocked ones. The name label then carries the
    // level that opens the slot; with no such position the label keeps its text.
    if (GundamEngineerFModel::Position* locked = engineers()->getPosInfoByIndex(m_index))
        m_pName->setString(localText("Unlock_Level%d", engineers()->getUnlockLevel(locked->slot)));
}

void GundamEngineerChangeFView::bind(LayoutBinder& layout) {
    // Layout names count from 1, so m_pWarrior1 is the slot at index 0.
    layout.members("m_pWarrior{}", m_slots, 1);
    bindPage(layout, "m_pDriverListContainer");
}

void GundamEngineerChangeFView::onEnter() {
    enter(kFormationChangeEngineers);
    observe(engineers(), kGundamEFormationUpdate, &GundamEngineerChangeFView::updateView, Refresh::now);
    DLayer::onEnter();
}

// Returns 0 for a locked or absent position, so 0 stands for no usable slot.
unsigned GundamEngineerChangeFView::slotKey(unsigned index) const {
    const GundamEngineerFModel::Position* position = engineers()->getUnlockedPosInfoByIndex(index);
    return position && position->unlocked ? position->pos : 0;
}

void GundamEngineerChangeFView::place(unsigned wid, unsigned pos) {
    httpClient()->joinGundamEFormation(wid, pos, {this, &ChangeFormationPage::onCallBack});
}

void GundamEngineerChangeFView::showMarks() {
    for (const auto& slot : m_slots) {
        // Locked slots take no marks at all.
        if (slot->getLock()) continue;
        // The status is tested as well, so that a key alone lights no slot while nothing is
        // chosen.
        const bool chosen = m_status != kFormationChangeNone && slotKey(slot->getIndex()) == m_chosenKey;
        slot->setSelected(chosen);
        // With a list entry chosen, the other open slots show that they can take it; under any
        // other status this call clears that state.
        if (!chosen) slot->setChangeState(m_status == kFormationChangeEntry);
    }
}
