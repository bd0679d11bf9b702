/*
 * Ties a layer's stage events to its observers and touch claims, and gives the engine's touches a
 * single way in.
 */
#include "components/BaseLayer.h"

void BaseLayer::setChildrenTouchDisable(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        // Only layers are switched off, but the descent goes on through every child, since a layer
        // may sit below a plain node.
        if (auto* layer = dynamic_cast<engine::Layer*>(child)) layer->setTouchEnabled(false);
        setChildrenTouchDisable(child);
    }
}

void BaseLayer::onEnter() {
    setChildrenTouchDisable(this);
    startPoll();
    Layer::onEnter();
    enterStage();
}

void BaseLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    catchUp();
}

void BaseLayer::onExit() {
    leaveStage();
    dropClaims();  // the end of a touch under way will not come here any more
    Layer::onExit();
}

void BaseLayer::cleanup() {
    closeForGood();
    Layer::cleanup();
}

bool BaseLayer::dTouchBegan(engine::Touch* touch, bool* stop) {
    const bool claimed = DTouchDelegate::dTouchBegan(touch, stop);
    // The delegate is asked first in either case, so claiming everything does not keep the touch
    // from it.
    return claimed || takesEveryTouch();
}
