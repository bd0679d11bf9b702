#pragma once

#include "components/LayoutOwner.h"

namespace sp {
class Animation;
class Armature;
}  // namespace sp

class UIAnimate;

class UIAnimateDelegate {
public:
    virtual void animationComplete(UIAnimate* animate) = 0;

protected:
    virtual ~UIAnimateDelegate() = default;
};

// Shows the armature that a layout names. Without an armature, playing does nothing.
class UIAnimate : public engine::Node, public engine::LayoutTarget {
public:
    static UIAnimate* create() { return engine::make<UIAnimate>(); }

    void setDelegate(UIAnimateDelegate* delegate) { m_delegate = delegate; }
    // These four count when the node has been loaded.
    const std::string& getAnimateName() const { return m_animateName; }
    void setAnimateName(const std::string& name) { m_animateName = name; }
    void setAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }
    void setUsingBatchNode(bool usingBatchNode) { m_usingBatchNode = usingBatchNode; }
    void setMaxZOrder(bool maxZOrder) { m_maxZOrder = maxZOrder; }
    void onNodeLoaded() override;

    // All of these restart a movement that is current. The numbers are those of sp::Animation::playByIndex.
    void playWithName(const std::string& name);
    void playAtIndex(int index) { playByIndex(index, -1, -1, true); }
    void playRandomly();
    // Shows the movement's start.
    void stopAtIndex(int index);
    void stopAtFirstFrame() { stopAtIndex(0); }

    void playByIndex(int index, int duration, int loop, bool force);
    // Also hides the armature.
    void stop();

    sp::Animation* getAnimation() const;
    bool isRunningAnimation() const { return m_playing; }
    // Nothing happens when there is no such bone.
    void replaceNodeInBone(engine::Node* node, const std::string& boneName, int index);
    // Of every descendant too.
    void setOpacity(std::uint8_t opacity) override;

private:
    bool start();
    void animationComplete();

    WeakRef<UIAnimateDelegate> m_delegate;
    std::string m_animateName;
    RefPtr<sp::Armature> m_armature;
    bool m_autoPlay = true, m_usingBatchNode = true, m_maxZOrder = false, m_playing = false;
};
