/*
 * Draws one engineer position as locked, open and empty, or manned. With an index set,
 * updateView() reads the player's own position from the models each time; the overload that takes
 * an entry draws another line-up's engineer and needs no index. Both build the manned look through
 * showHero and the empty one through setEmpty. Until setIndex is called the index is -1, and both
 * the refresh and the touch do nothing.
 */
#include "scenes/game/formation/EngineerSlot.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/otherformation/FormationInfo.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/Lang.h"

namespace {

const LayoutWidget<GundamEngineerFItem> kWidget{"EngineerFormationItem", "ui/ccb/gundam/engineerFormationItem"};

}  // namespace

void GundamEngineerFItem::bind(LayoutBinder& layout) {
    layout.member("m_pDefaultEngineer", m_pDefaultEngineer);
    layout.member("m_pUnlock", m_pUnlock);
    layout.member("m_pNameBg", m_pNameBg);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pName", m_pName);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pTouchMenu", m_pTouchMenu);
    layout.menu("touchEngineerItem", &GundamEngineerFItem::touchEngineerItem);
}

void GundamEngineerFItem::preloadPictures() {
    GundamEngineerFModel* engineers = models()->getGundamEFModel();
    for (unsigned i = 0; i < engineers->getUnlockedPositionsCount(); ++i) {
        const GundamEngineerFModel::Position* position = engineers->getUnlockedPosInfoByIndex(i);
        const warrior::WarriorCurInfo* hero =
            position ? models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid) : nullptr;
        if (!hero) continue;
        // These are the two pictures that showHero puts up, so the two places have to change
        // together.
        resources()->preload(&ResourceManager::getWarriorIcon40PForDestiny, hero->getAvatarId());
        resources()->preload(&ResourceManager::getUpLevel, std::int8_t(hero->getWarriorUpLv()));
    }
}

void GundamEngineerFItem::setIndex(unsigned index) {
    m_index = int(index);
    m_pTouchMenu->setTag(m_index);
    updateView();
}

void GundamEngineerFItem::setLock(bool locked) {
    m_pTouchMenu->setEnabled(!locked);
    // setEmpty writes this node too and has the last word on an open position: the node stays
    // visible when the position is empty and is hidden when a hero stands there.
    m_pUnlock->setVisible(!locked);
}

void GundamEngineerFItem::setEmpty(bool empty) {
    m_pName->setString("");
    m_pUnlock->setVisible(empty);
    m_pDefaultEngineer->setVisible(empty);
    m_pNameBg->setVisible(!empty);
    if (!empty) return;
    m_pContainer->removeAllChildren();
    m_pUpLevel->removeAllChildren();
}

void GundamEngineerFItem::showHero(unsigned wid, unsigned avatarId, unsigned upLevel) {
    WarriorModel* heroes = models()->getWarriorModel();
    const warrior::WarriorBaseInfo* base = heroes->getWarriorBaseByWID(wid);
    // This has to come first, because setEmpty blanks the name whichever way it is called.
    setEmpty(false);
    // A hero without a base record still gets its icon and level, under a blank name.
    m_pName->setString(base ? base->getWarriorName() : "");
    m_pGrade->setColor(heroes->getWarriorColorByWid(wid));
    fillHolder(m_pContainer, resources()->getWarriorIcon40PForDestiny(avatarId));
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(upLevel)));
}

void GundamEngineerFItem::updateView() {
    if (m_index < 0) return;
    GundamEngineerFModel* engineers = models()->getGundamEFModel();
    GundamEngineerFModel::Position* position = engineers->getUnlockedPosInfoByIndex(unsigned(m_index));
    if (position && position->unlocked) {
        setLock(false);
        warrior::WarriorCurInfo* hero = models()->getWarriorModel()->getWarriorCurInfoByWID(position->wid);
        if (!hero) return setEmpty(true);
        return showHero(hero->getWid(), hero->getAvatarId(), hero->getWarriorUpLv());
    }
    setLock(true);
    m_pNameBg->setVisible(false);
    // The level is asked for by the position's slot, not by its index, so the position is looked
    // up again here. Its text goes into the name label, whose background was just hidden.
    if (GundamEngineerFModel::Position* locked = engineers->getPosInfoByIndex(unsigned(m_index)))
        m_pName->setString(localText("Unlock_Level%d", engineers->getUnlockLevel(locked->slot)));
}

void GundamEngineerFItem::updateView(const otherFormation::GundamEFInfo* entry) {
    setEmpty(true);
    m_pTouchMenu->setEnabled(false);
    // setEmpty(true) has just shown this node, so hiding it must come after. If the entry has a
    // hero, showHero keeps it hidden.
    m_pUnlock->setVisible(false);
    // The entry's wid also serves as the avatar id.
    if (entry && entry->wid) showHero(entry->wid, entry->wid, entry->uplv);
}

void GundamEngineerFItem::touchEngineerItem() {
    if (m_index >= 0 && m_onTouch) m_onTouch(unsigned(m_index));
}
