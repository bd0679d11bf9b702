/*
 * Shows an effect at once when it is forced or the layer has no children, and otherwise queues it,
 * scheduling the update for the first one in the queue.
 */
#include "components/DEffectLayer.h"

void DEffectNode::setCallBack(Callback<DEffectNode*> callback) {
    // An effect that is its own target is not held, as it would then keep itself alive.
    m_pCallbackTarget = callback.target() == this ? nullptr : callback.target();
    m_pfnCallback = std::move(callback);
}

void DEffectNode::callback() { m_pfnCallback(this); }

void DEffectNode::cleanup() {
    m_pCallbackTarget.reset();
    DLayerModal::cleanup();
}

void DEffectLayer::addNode(DEffectNode* node, bool force) {
    if (!node) return;
    if (force || getChildrenCount() == 0) return show(node);
    if (m_waiting.empty()) scheduleUpdate();
    m_waiting.emplace_back(node);
}
