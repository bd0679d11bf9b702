/*
 * Draws one gundam slot from model data. `setData` stores the gundam and the operable flag, and
 * `updateView` redraws from those two, so it can be called alone once the model has changed. A
 * redraw first clears what the states share, then ends in one of three: locked, empty or filled. A
 * tap goes the other way, to the delegate.
 */
#include "scenes/game/common/gui/GundamBox.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/gundam/GundamInfo.h"
#include "model/gundam/GundamModel.h"
#include "model/navigation/NavigationModel.h"
#include "scenes/game/common/gui/Holder.h"

namespace {

const LayoutWidget<GundamBox> kWidget{"GundamBox", "ui/ccb/common/gundamBox"};

}  // namespace

void GundamBox::bind(LayoutBinder& layout) {
    layout.member("m_pDefaultEngineer", m_pDefaultEngineer);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pTouchMenu", m_pTouchMenu);
    layout.member("m_pNodeLock", m_pNodeLock);
    layout.member("m_pUnlockLevel", m_pUnlockLevel);
    layout.member("m_pNodeName", m_pNodeName);
    layout.member("m_pNodeEquip", m_pNodeEquip);
    layout.member("m_pCanEnhance", m_pCanEnhance);
    layout.member("m_pCanRefine", m_pCanRefine);
    layout.menu("touchEngineerItem", &GundamBox::touchEngineerItem);
}

// Asks for the same getters with the same arguments as `updateView`, including id 0 when there is
// no base info. Change both together, or the box will ask for pictures that were not preloaded.
void GundamBox::preloadPictures(const gundam::GundamInfo* gundam) {
    if (!gundam) return;
    const gundam::GundamBaseInfo* base = gundam->getBaseInfo();
    resources()->preload(&ResourceManager::getUpLevel, static_cast<std::int8_t>(gundam->getUpLevel()));
    resources()->preload(&ResourceManager::getGundamIconForAward, base ? base->getResId() : 0);
}

void GundamBox::setData(gundam::GundamInfo* gundam, bool operable) {
    m_gundam = gundam;
    m_bOperable = operable;
    updateView();
}

void GundamBox::updateView() {
    m_pDefaultEngineer->setVisible(!m_gundam);
    m_pUpLevel->removeAllChildren();
    m_pContainer->removeAllChildren();
    // Hidden up front because the locked and empty paths return without touching the marks.
    showAll({m_pCanEnhance, m_pCanRefine}, false);

    const navigation::NavigationNode* screen =
        models()->getNavigationModel()->getNavigationNodeByNavType(navigation::kNavGundam);
    // The lock is tested before the gundam, so it covers filled and empty slots alike. A box that
    // is not operable skips it and still shows its gundam, and a missing navigation node counts as
    // unlocked.
    if (m_bOperable && screen && !screen->isUnlocked()) {
        showAll({m_pNodeName, m_pNodeEquip}, false);
        m_pNodeLock->setVisible(true);
        m_pTouchMenu->setEnabled(false);
        m_pUnlockLevel->setString(std::to_string(screen->getUnlockLevel()));
        return;
    }
    m_pTouchMenu->setEnabled(m_bOperable);
    m_pNodeLock->setVisible(false);

    if (!m_gundam) {
        m_pName->setString("");
        m_pLevel->setString("");
        m_pNodeName->setVisible(false);
        // An empty box that is not operable offers nothing to equip.
        m_pNodeEquip->setVisible(m_bOperable);
        m_pGrade->setVisible(false);
        return;
    }
    m_pNodeName->setVisible(true);
    m_pNodeEquip->setVisible(false);
    // At most one mark shows, and enhancing wins: promotion is only asked about when the gundam
    // cannot be enhanced.
    const bool enhance = m_bOperable && m_gundam->canEnhance();
    m_pCanEnhance->setVisible(enhance);
    m_pCanRefine->setVisible(m_bOperable && !enhance && models()->getGundamModel()->isPromoteAvalible(m_gundam));
    const gundam::GundamBaseInfo* base = m_gundam->getBaseInfo();
    m_pName->setString(base ? base->getGName() : "");
    m_pLevel->setString(std::to_string(m_gundam->getLevel()));
    fillHolder(m_pUpLevel, resources()->getUpLevel(static_cast<std::int8_t>(m_gundam->getUpLevel())));
    fillHolder(m_pContainer, resources()->getGundamIconForAward(base ? base->getResId() : 0));
    m_pGrade->setVisible(true);
    if (const gundam::GundamGradeInfo* grade = m_gundam->getGradeInfo()) m_pGrade->setColor(grade->getColor());
}

// Changes the name, the default picture and the marks only. `m_gundam` stays, so the next
// `updateView` draws it again.
void GundamBox::setEmpty(bool empty) {
    m_pName->setString("");
    m_pDefaultEngineer->setVisible(empty);
    showAll({m_pCanEnhance, m_pCanRefine}, false);
}

void GundamBox::touchEngineerItem() {
    if (m_delegate) m_delegate->showGundam(this, m_gundam);
}
