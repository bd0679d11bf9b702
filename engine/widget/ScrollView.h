#pragma once

#include "engine/input/VelocityTracker.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

enum ScrollDirection { kScrollNone = -1, kScrollHorizontal = 0, kScrollVertical = 1, kScrollBoth = 2 };

class ScrollViewDelegate {
public:
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}

protected:
    virtual ~ScrollViewDelegate() = default;
};

// A window on a container that one finger drags and flings. The content offset is the container's position, so it runs
// from a negative minimum up to zero. Content smaller than the view rests at the top left.
class ScrollView : public Layer {
public:
    static constexpr float kScrollSeconds = 0.15f;

    static ScrollView* create(Size viewSize = {200, 200}, Node* container = nullptr) {
        return make<ScrollView>(viewSize, container);
    }
    bool init(Size viewSize = {200, 200}, Node* container = nullptr);

    // As a Node, the scroll view has the size of its view.
    const Size& getViewSize() const { return Node::getContentSize(); }
    void setViewSize(const Size& size) { Node::setContentSize(size); }
    // The container's.
    const Size& getContentSize() const { return m_container->getContentSize(); }
    void setContentSize(const Size& size) override { m_container->setContentSize(size); }
    Node* getContainer() const { return m_container; }
    void setContainer(Node* container);
    // Adds to the container, anchored at the bottom left.
    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;

    Point getContentOffset() const { return m_container->getPosition(); }
    // Either replaces any scrolling under way. Only a view that bounces takes an offset beyond its limits.
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }
    // The nearest offset at which the content may rest.
    Point restingOffset(Point offset) const;
    bool isScrolling() { return isScheduled(&ScrollView::advance); }
    // Ends a fling or an animated scroll where it is.
    void stopScrolling();
    // Moves the content as a drag of `distance` would, but never past its ends. A view that scrolls only sideways takes
    // an upright distance sideways, a drag upwards moving it on as a drag to the left does.
    virtual void scrollByWheel(Point distance);

    float getZoomScale() const { return m_container->getScale(); }
    // About the middle of the view.
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);

    ScrollDirection getDirection() const { return m_direction; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    bool isBounceable() const { return m_bounceable; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isClippingToBounds() const { return m_clips; }
    void setClippingToBounds(bool clips) { m_clips = clips; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    // A finger is down on the view; it has moved far enough to scroll.
    bool isDragging() const { return m_touch && m_touch->isDown(); }
    bool isTouchMoved() const { return m_touchMoved; }
    // For a child of the container.
    bool isNodeVisible(Node* node) const;

    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    // Forgets the finger and leaves the content where it is.
    virtual void endDrag();
    // An offset set to where the content already is tells the delegate nothing, so that a delegate may set the offset
    // it hears; a view whose content follows the offset brings it up to date here.
    virtual void offsetKept() {}
    void visitContents() override;

private:
    // An animated scroll; without a duration, the content coasts at `m_velocity` instead.
    struct Glide {
        Point from, to;
        float duration = 0, elapsed = 0;
    };

    Point alongDirection(Point distance) const;
    Point overshoot(Point offset) const { return alongDirection(offset - restingOffset(offset)); }
    void moveContainer(Point offset);
    void startScrolling(Glide glide, Point velocity);
    void advance(float dt);
    void coast(float dt);
    void settle();

    RefPtr<Node> m_container;
    WeakRef<ScrollViewDelegate> m_delegate;
    ScrollDirection m_direction = kScrollBoth;
    bool m_bounceable = true, m_clips = true, m_touchMoved = false;
    RefPtr<Touch> m_touch;
    Point m_lastLocation;
    VelocityTracker m_tracker;
    Glide m_glide;
    Point m_velocity;
};

}  // namespace engine
