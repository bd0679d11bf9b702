/*
 * Shows a popup at once if the layer is empty, visible and running, and otherwise files it by
 * priority until an update can take it up. Entering the stage or becoming visible calls update
 * directly.
 */
#include "components/DPopupLayer.h"
#include "components/ToolkitEvents.h"

#include <algorithm>

void DPopupLayer::openPopup(DPopup* popup) {
    if (!popup) return;
    if (getChildrenCount() == 0 && isRunning() && isVisible()) return show(popup);

    if (m_waiting.empty() && isVisible()) scheduleUpdate();
    const auto comesLater = [popup](Node* waiting) {
        return static_cast<DPopup*>(waiting)->getPriority() > popup->getPriority();
    };
    // The comparison is strict, so equal priorities keep their order of arrival: with 0 and 5
    // waiting, a new 0 goes between them.
    m_waiting.emplace(std::ranges::find_if(m_waiting, comesLater), popup);
}

void DPopupLayer::onPopupClose(DPopup*) {
    // Waiting popups count too, so nothing is posted between one popup and the next.
    if (getPopupCount() == 0) globalEvents()->postNotification(kPopupCleared);
}

DPopup* DPopupLayer::getPopingUp() const {
    return isRunning() && isVisible() ? static_cast<DPopup*>(getChildren().back()) : nullptr;
}

void DPopupLayer::removeChild(Node* child, bool cleanup) {
    if (!getChildren().contains(child)) return;
    // Removal or a listener may drop the last reference to either, and both are used afterwards.
    RefPtr<Node> held[] = {this, child};
    QueueLayer::removeChild(child, cleanup);
    onPopupClose(static_cast<DPopup*>(child));
}

void DPopupLayer::setVisible(bool visible) {
    QueueLayer::setVisible(visible);
    if (!visible) {
        unscheduleUpdate();
    } else if (!m_waiting.empty()) {
        scheduleUpdate();
        update(0);
    }
}

void DPopupLayer::onEnter() {
    QueueLayer::onEnter();
    update(0);
}
