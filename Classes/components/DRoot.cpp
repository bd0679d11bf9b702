/*
 * Passes on one finger at a time, remembering the touch that BaseLayer claimed and dropping the
 * events of others.
 */
#include "components/DRoot.h"

#include "components/TouchPriority.h"

bool DRoot::init() {
    BaseLayer::init();
    setTouchPriority(kTouchPriorityRoot);
    setTouchEnabled(true);
    return true;
}

bool DRoot::dTouchBegan(engine::Touch* touch, bool* stop) {
    // Claiming a further finger without passing it on swallows it. A remembered touch that is no
    // longer down does not block a new one.
    if (m_pTrackedTouch && m_pTrackedTouch->isDown()) return true;
    m_slop.begin(touch->getLocation());
    const bool claimed = BaseLayer::dTouchBegan(touch, stop);
    m_pTrackedTouch = claimed ? touch : nullptr;
    return claimed;
}

void DRoot::dTouchMoved(engine::Touch* touch) {
    if (touch == m_pTrackedTouch && m_slop.passes(touch->getLocation())) BaseLayer::dTouchMoved(touch);
}

void DRoot::dTouchEnded(engine::Touch* touch) {
    if (touch != m_pTrackedTouch) return;
    // Cleared first, so handlers find the root free.
    m_pTrackedTouch.reset();
    BaseLayer::dTouchEnded(touch);
}

void DRoot::dTouchCancelled(engine::Touch* touch) {
    if (touch != m_pTrackedTouch) return;
    m_pTrackedTouch.reset();
    BaseLayer::dTouchCancelled(touch);
}

void DRoot::onExit() {
    // The end of the touch may not arrive off stage.
    m_pTrackedTouch.reset();
    BaseLayer::onExit();
}
