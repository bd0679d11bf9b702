/*
 * Plays one named armature as a node of a layout. The loader copies the layout's properties into a
 * new node, and onNodeLoaded then builds the armature from them. Playing by name or index passes
 * through start(), which shows the armature and marks it as running; the COMPLETE observer and
 * stopAtIndex clear that mark.
 */
#include "components/gui/UIAnimate.h"

#include "armature/Armature.h"
#include "components/NodeOpacity.h"
#include "components/ResourceManager.h"
#include "engine/base/Clock.h"
#include "engine/layout/NodeLoader.h"

namespace {

class UIAnimateLoader : public engine::NodeLoader {
    engine::Node* createNode(const engine::LayoutProperties& properties) override {
        UIAnimate* animate = UIAnimate::create();
        properties.apply("animateName", animate, &UIAnimate::setAnimateName);
        properties.apply("autoPlay", animate, &UIAnimate::setAutoPlay);
        properties.apply("usingBatchNode", animate, &UIAnimate::setUsingBatchNode);
        properties.apply("maxZOrder", animate, &UIAnimate::setMaxZOrder);
        return animate;
    }
};

const engine::LayoutType<UIAnimateLoader> kLoader{"UIAnimate"};

}  // namespace

void UIAnimate::onNodeLoaded() {
    // A second call would otherwise add another armature and another observer.
    if (m_armature) return;
    // With the defaults, batch nodes on and maxZOrder off, this gives BATCHNODE_ZORDER.
    sp::RENDER_TYPE renderType = m_usingBatchNode ? (m_maxZOrder ? sp::BATCHNODE_VERTEXZ : sp::BATCHNODE_ZORDER)
                                                  : (m_maxZOrder ? sp::RENDER_MAX : sp::ZORDER);
    m_armature = resources()->getUIAnimateOnly(m_animateName, renderType);
    if (!m_armature) return logError("The animation \"{}\" cannot be shown", m_animateName);
    addChild(m_armature);
    getAnimation()->addObserver({this, &UIAnimate::animationComplete}, sp::COMPLETE);
    if (m_autoPlay) playAtIndex(0);
    // An opacity set before loading could not reach the armature, which was no child yet, so it is
    // handed down again.
    if (getOpacity() != 255) setOpacity(getOpacity());
}

// False tells the callers to skip getAnimation(), which is null without an armature. Showing it
// undoes the hiding by stop().
bool UIAnimate::start() {
    if (!m_armature) return false;
    m_armature->setVisible(true);
    m_playing = true;
    return true;
}

void UIAnimate::playWithName(const std::string& name) {
    if (start()) getAnimation()->play(name, -1, -1, true);
}

void UIAnimate::playByIndex(int index, int duration, int loop, bool force) {
    if (start()) getAnimation()->playByIndex(index, duration, loop, force);
}

void UIAnimate::playRandomly() {
    if (m_armature) playAtIndex(engine::Random::below(getAnimation()->getMovementCount()));
}

void UIAnimate::stopAtIndex(int index) {
    playByIndex(index, 0, 0, true);
    // Must follow the call, since start() has just set the flag.
    m_playing = false;
}

void UIAnimate::stop() {
    if (!m_armature) return;
    getAnimation()->stop();
    m_armature->setVisible(false);
}

sp::Animation* UIAnimate::getAnimation() const { return m_armature ? m_armature->getAnimation() : nullptr; }

void UIAnimate::replaceNodeInBone(engine::Node* node, const std::string& boneName, int index) {
    if (sp::Bone* bone = m_armature ? m_armature->getBone(boneName) : nullptr) bone->replaceDisplayAt(node, index);
}

void UIAnimate::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    setDescendantsOpacity(this, opacity);
}

void UIAnimate::animationComplete() {
    // Cleared before the callback, so that a delegate may start the next movement from it and the
    // flag stays set.
    m_playing = false;
    // The held reference keeps the delegate alive until its callback returns.
    if (RefPtr<Object> held = m_delegate.hold(); m_delegate) m_delegate->animationComplete(this);
}
