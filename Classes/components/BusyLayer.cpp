#include "components/BusyLayer.h"

#include "armature/Armature.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"

bool BusyLayer::init() {
    DLayerModal::init();
    setTouchPriority(kTouchPriorityBusy);
    updateBusyLayer();
    return true;
}

void BusyLayer::showBusy() {
    ++m_busyCount;
    updateBusyLayer();
}

void BusyLayer::hideBusy() {
    if (m_busyCount == 0) return logError("hideBusy without showBusy");
    --m_busyCount;
    updateBusyLayer();
}

void BusyLayer::onEnter() {
    DLayerModal::onEnter();
    updateBusyLayer();
}

void BusyLayer::onExit() {
    DLayerModal::onExit();
    updateBusyLayer();
}

// A hidden modal layer lets touches through. The animation exists only while it can be seen, since the layer outlives
// scenes and their content.
void BusyLayer::updateBusyLayer() {
    setVisible(m_busyCount > 0);
    if (m_busyCount == 0 || !isRunning()) return removeAllChildren();
    if (getChildrenCount() > 0) return;
    if (Node* animation = resources()->getUIAnimate("loading")) {
        animation->setPosition(kDesignSize.center());
        addChild(animation);
    }
}
