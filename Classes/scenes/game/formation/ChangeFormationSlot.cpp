/*
 * Keeps a place's lock, empty and touch state in step with what find() reports, and leaves the
 * drawing to the subclass.
 */
#include "scenes/game/formation/ChangeFormationSlot.h"

#include "engine/widget/Menu.h"

void ChangeFormationSlot::bind(LayoutBinder& layout) {
    layout.member("m_pSelected", m_pSelected);
    layout.member("m_pTouchMenu", m_pTouchMenu);
    layout.menu("touchFormationItem", &ChangeFormationSlot::touchFormationItem);
}

void ChangeFormationSlot::setIndex(unsigned index) {
    m_index = index;
    m_pTouchMenu->setTag(int(index));
    updateView();
}

void ChangeFormationSlot::updateView() {
    const Place place = find();
    // The lock goes first because it also hides the chosen mark and turns the change state off, so
    // each refresh drops the place's selection.
    setLock(!place.open);
    m_empty = !place.hero;
    if (place.open) return draw(place.hero);
    drawLocked();
}

void ChangeFormationSlot::setLock(bool locked) {
    m_lock = locked;
    m_pTouchMenu->setEnabled(!locked);
    m_pSelected->setVisible(false);
    setChangeState(false);
}

void ChangeFormationSlot::touchFormationItem() {
    if (m_onTouch) m_onTouch(m_index);
}
