/*
 * Draws the cells of the wish ring and answers their taps. A wished cell redraws itself whole in
 * updateView, and a newly picked hero, a change in the watched souls and a new held-back count all
 * lead there. A tap goes out through the delegate to the hero picker, and the choice comes back
 * through setSelectedWarrior, which stores it in the slot before redrawing. The slot therefore has
 * to be set first: without one updateView draws nothing and a choice is dropped.
 */
#include "scenes/game/wish/WishCell.h"

#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/Lang.h"

namespace {

const LayoutWidget<WishCell> kCell{"WishCell", "ui/ccb/wish/wishCell"};
const LayoutWidget<WishCellVip> kWishedCell{"WishCellVip", "ui/ccb/wish/wishCellVip"};

WarriorModel* heroes() { return models()->getWarriorModel(); }

}  // namespace

// A plain cell

void WishCell::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pLight", m_pLight);
    layout.menu("onGradeClick", &WishCell::onGradeClick);
}

// The grade's number is part of the text key, so a grade of value 3 reads WishGrade3 and each
// grade needs such a text.
void WishCell::onGradeClick() { tips()->inform(localText(fmt::format("WishGrade{}", int(m_colorGrade)))); }

void WishCell::showLight() {
    if (m_pLight) m_pLight->setVisible(true);
}

void WishCell::hideLight() {
    if (m_pLight) m_pLight->setVisible(false);
}

void WishCell::setColorGrade(warrior::WarriorGrade grade) {
    m_colorGrade = grade;
    if (m_pGrade) m_pGrade->setColor(heroes()->getWarriorColorByColorGrade(grade));
}

// A wished hero's cell

void WishCellVip::bind(LayoutBinder& layout) {
    // The base binds m_pGrade, which updateView tints without a null check.
    WishCell::bind(layout);
    layout.member("m_pHead", m_pHead);
    layout.member("m_pLock", m_pLock);
    layout.member("m_pSelectWarrior", m_pSelectWarrior);
    layout.member("m_pVipContainer", m_pVipContainer);
    layout.member("m_pVipLevel", m_pVipLevel);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.member("m_pSoulNumNode", m_pSoulNumNode);
    layout.member("m_pSoulNum", m_pSoulNum);
}

void WishCellVip::updateView() {
    // A null m_pHead is taken to mean that the layout is not bound yet; the other members are used
    // unchecked below.
    if (!m_slot || !m_pHead) return;
    m_pHead->removeAllChildren();
    const bool unlocked = m_slot->isUnlocked();
    m_pLock->setVisible(!unlocked);
    m_pVipContainer->setVisible(!unlocked);
    m_pButton->setVisible(true);
    // A locked slot takes its tap to name the VIP level that opens it, under its lock.
    m_pButton->setReady(unlocked);
    // The cell's own grade is the tint for a locked or empty place; a hero found below replaces it
    // with his own.
    m_pGrade->setColor(heroes()->getWarriorColorByColorGrade(getColorGrade()));
    if (!unlocked) {
        m_pSelectWarrior->setVisible(false);
        m_pSoulNumNode->setVisible(false);
        // The place may have shown a prompt before, so it is cleared here as well.
        m_pEffectNode->removeAllChildren();
        m_pButton->setCallback({this, &WishCellVip::unlockWarrior});
        m_pVipLevel->setString(std::to_string(m_slot->getVipLevel()));
        return;
    }
    m_pButton->setCallback({this, &WishCellVip::onSelectWarriorClick});
    m_pSelectWarrior->setVisible(true);
    m_pEffectNode->removeAllChildren();
    warrior::WarriorCurInfo* hero = heroes()->getWarriorCurInfoByWID(m_slot->getWarriorId());
    if (!hero) {
        m_slot->setWarriorId(0);  // gone from the player's heroes
        // A watch left on the lost hero's souls would go on redrawing a cell that no longer shows
        // them.
        m_soul.reset();
        return showPrompt();
    }
    fillHolder(m_pHead, resources()->getWarriorIcon40PForDestiny(hero->getAvatarId()));
    m_pGrade->setColor(heroes()->getWarriorColorByWid(hero->getWid()));
    m_pSelectWarrior->setVisible(false);
    warrior::SoulInfo* souls = heroes()->getSoulInfoByWID(hero->getWid());
    // This method is also the watch's handler, so it watches anew only when the souls object is
    // another one.
    if (souls != m_soul.get())
        m_soul.watch(souls, kUpdateSoulInfo, &WishCellVip::updateView, Observing::Refresh::later);
    m_pSoulNumNode->setVisible(true);
    // The min keeps the unsigned subtraction from wrapping: 30 owned with 10 held back shows 20,
    // and 5 owned with 10 held back shows 0. A need of 0 shows as a dash, as in "20/-".
    const unsigned owned = souls ? souls->getNum() : 0, held = owned - std::min(owned, m_heldBack),
                   needed = heroes()->getWarriorUpSoul(hero);
    m_pSoulNum->setString(needed ? fmt::format("{}/{}", held, needed) : fmt::format("{}/-", held));
}

void WishCellVip::holdBack(unsigned souls) {
    // The exchange stores the new count and yields the old one, so an unchanged count costs no
    // redraw.
    if (std::exchange(m_heldBack, souls) != souls) updateView();
}

void WishCellVip::showPrompt() {
    fillHolder(m_pEffectNode, resources()->getUIAnimate("wishprompt"));
    m_pSoulNumNode->setVisible(false);
}

void WishCellVip::onSelectWarriorClick() {
    if (m_delegate) m_delegate->showWarriorSelectList(this);
}

void WishCellVip::unlockWarrior() { globalEvents()->postNotification(kNotEnoughVipLevel); }

void WishCellVip::setSelectedWarrior(warrior::WarriorCurInfo* hero) {
    // Picking the same hero again must not mark the wish model as changed.
    if (!hero || !m_slot || hero->getWid() == m_slot->getWarriorId()) return;
    m_slot->setWarriorId(hero->getWid());
    models()->getWishModel()->setWarriorChanged();
    updateView();
}
