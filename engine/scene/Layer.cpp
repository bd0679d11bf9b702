/*
 * Keeps a layer's touch and key registrations in step with two things: whether each is enabled,
 * and whether the layer is on stage. The setters change a flag and register at once only on a
 * running layer; `onEnter` registers for the flags that are set, and `onExit` takes the layer off
 * again but leaves the flags, so it hears input once more when it returns.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    Node::setAnchorPoint({0.5f, 0.5f});
}

bool Layer::init() {
    setContentSize(Director::shared()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) != enabled) updateTouchRegistration(isRunning());
}

void Layer::setTouchPriority(int priority) {
    m_touchPriority = priority;
    if (m_touchEnabled) updateTouchRegistration(isRunning());
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::shared()->addTargetedDelegate(this, m_touchPriority, true);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (std::exchange(m_keypadEnabled, enabled) != enabled) updateKeypadRegistration(isRunning());
}

// The stage state is passed in because `onEnter` and `onExit` call this before the node's own
// step, and name the state they are moving to.
void Layer::updateTouchRegistration(bool onStage) {
    if (onStage && m_touchEnabled) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher::shared()->removeDelegate(this);
    }
}

void Layer::updateKeypadRegistration(bool onStage) {
    if (onStage && m_keypadEnabled) {
        KeypadDispatcher::shared()->addDelegate(this);
    } else {
        KeypadDispatcher::shared()->removeDelegate(this);
    }
}

// Registering ahead of the children puts them first among equal priorities.
void Layer::onEnter() {
    if (m_touchEnabled) updateTouchRegistration(true);
    if (m_keypadEnabled) updateKeypadRegistration(true);
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) updateTouchRegistration(false);
    if (m_keypadEnabled) updateKeypadRegistration(false);
    Node::onExit();
}

}  // namespace engine
