/*
 * Claims a touch whenever the layer is visible, and holds back its moves until they pass the slop.
 */
#include "components/DLayerModal.h"

bool DLayerModal::init() {
    BaseLayer::init();
    // Called on the base by name, because this class's own `setTouchEnabled` does nothing.
    BaseLayer::setTouchEnabled(true);
    return true;
}

bool DLayerModal::dTouchBegan(engine::Touch* touch, bool* stop) {
    m_slop.begin(touch->getLocation());
    BaseLayer::dTouchBegan(touch, stop);
    return isVisible();
}

void DLayerModal::dTouchMoved(engine::Touch* touch) {
    if (m_slop.passes(touch->getLocation())) BaseLayer::dTouchMoved(touch);
}
