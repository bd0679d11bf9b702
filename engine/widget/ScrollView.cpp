/*
 * Scrolls and zooms a container behind a clipped view. Drags, wheel steps, animated scrolls and
 * flings all reach moveContainer, which applies the limits and tells the delegate. The scheduled
 * advance serves two motions: a glide with a duration runs to its target, and one without coasts
 * at m_velocity until it is slow enough to settle. Lifting the finger starts the coasting, and
 * settling brings content beyond its limits back.
 */
#include "engine/widget/ScrollView.h"

#include <algorithm>

#include "engine/action/Easing.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 8;       // points before a touch scrolls
constexpr float kOvershootFollow = 0.5f;  // beyond its limits, the content follows this share of a drag
constexpr float kFriction = 3;            // a fling slows by e in 1/3 s,
constexpr float kOvershootFriction = 40;  // and all but stops beyond the limits
constexpr float kRestingSpeed = 60;       // points a second
constexpr int kZoomActionTag = 0x200;

class ZoomTo : public IntervalAction {
public:
    ZoomTo(float duration, float from, float to) : IntervalAction(duration), m_from(from), m_to(to) {}
    // The cast relies on the target being a ScrollView; setZoomScaleInDuration runs this action on
    // itself.
    void update(float t) override { static_cast<ScrollView*>(m_target)->setZoomScale(std::lerp(m_from, m_to, t)); }

private:
    float m_from, m_to;
};

}  // namespace

bool ScrollView::init(Size viewSize, Node* container) {
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());
    return true;
}

void ScrollView::setContainer(Node* container) {
    // Null keeps the old container: once init has run there is always one, which the offset and
    // size methods use unchecked.
    if (!container || container == m_container) return;
    Node::removeChild(m_container);
    m_container = container;
    // With the anchor at the corner, the container's position is the content offset itself.
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint({});
    container->setPosition({});
    // Qualified, because ScrollView::addChild would add the container to itself.
    Node::addChild(container, 0, container->getTag());
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (child) {
        child->ignoreAnchorPointForPosition(false);
        child->setAnchorPoint({});
    }
    m_container->addChild(child, zOrder, tag);
}

Point ScrollView::minContainerOffset() const {
    // A view 200 wide with content 300 wide gives -100, or -400 at scale 2. Content 100 wide gives
    // +100, a minimum above the maximum of 0.
    return {getViewSize().width - getContentSize().width * m_container->getScaleX(),
            getViewSize().height - getContentSize().height * m_container->getScaleY()};
}

Point ScrollView::restingOffset(Point offset) const {
    const Point min = minContainerOffset(), max = maxContainerOffset();
    // The order of the limits differs on purpose between the axes, and matters when the content is
    // smaller than the view. With a minimum of 100 and a maximum of 0, x ends at 0, the left, and
    // y at 100, the top.
    return {std::min(std::max(offset.x, min.x), max.x), std::max(std::min(offset.y, max.y), min.y)};
}

Point ScrollView::alongDirection(Point distance) const {
    return {m_direction == kScrollHorizontal || m_direction == kScrollBoth ? distance.x : 0,
            m_direction == kScrollVertical || m_direction == kScrollBoth ? distance.y : 0};
}

void ScrollView::moveContainer(Point offset) {
    const Point from = getContentOffset();
    m_container->setPosition(m_bounceable ? offset : offset - overshoot(offset));
    if (getContentOffset() == from) return offsetKept();
    // Keeps the delegate alive until its callback has returned.
    RefPtr<Object> held = m_delegate.hold();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    setContentOffsetInDuration(offset, animated ? kScrollSeconds : 0);
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    if (seconds > 0) return startScrolling({getContentOffset(), offset, seconds}, {});
    // Stops before moving, so that a scroll the delegate starts in answer is not cut off.
    stopScrolling();
    moveContainer(offset);
}

void ScrollView::startScrolling(Glide glide, Point velocity) {
    m_glide = glide;
    m_velocity = velocity;
    schedule({this, &ScrollView::advance});
}

void ScrollView::stopScrolling() { unschedule(&ScrollView::advance); }

void ScrollView::advance(float dt) {
    if (m_glide.duration == 0) return coast(dt);
    m_glide.elapsed += dt;
    // Lands exactly on the target, and ends the schedule through the call without a duration.
    if (m_glide.elapsed >= m_glide.duration) return setContentOffset(m_glide.to);
    const float t = ease(Easing::kSineOut, m_glide.elapsed / m_glide.duration);
    moveContainer(m_glide.from + (m_glide.to - m_glide.from) * t);
}

void ScrollView::coast(float dt) {
    // Looks one step ahead, so the strong friction already acts on the step that would cross a
    // limit.
    const Point beyond = overshoot(getContentOffset() + m_velocity * dt);
    // The exponential makes slowing independent of the frame rate. Over 0.05 s a speed keeps about
    // 86 % within the limits and 14 % beyond them, each axis on its own.
    m_velocity.x *= std::exp(-dt * (beyond.x != 0 ? kOvershootFriction : kFriction));
    m_velocity.y *= std::exp(-dt * (beyond.y != 0 ? kOvershootFriction : kFriction));
    if (m_velocity.length() < kRestingSpeed) return settle();
    moveContainer(getContentOffset() + m_velocity * dt);
}

void ScrollView::settle() {
    stopScrolling();
    const Point beyond = overshoot(getContentOffset());
    if (beyond == Point()) return;
    const Point offset = getContentOffset(), resting = restingOffset(offset);
    // An axis that is not beyond its limits, or not scrolled at all, keeps its offset.
    setContentOffset({beyond.x != 0 ? resting.x : offset.x, beyond.y != 0 ? resting.y : offset.y}, true);
}

void ScrollView::scrollByWheel(Point distance) {
    if (m_direction == kScrollHorizontal && distance.x == 0) distance = {-distance.y, 0};
    setContentOffset(restingOffset(getContentOffset() + alongDirection(distance)));
}

void ScrollView::setZoomScale(float scale, bool animated) {
    if (animated) return setZoomScaleInDuration(scale, kScrollSeconds);
    if (scale <= 0 || scale == getZoomScale()) return;
    const Point middle = getViewSize().center();
    // Keeps the content at the middle of the view in place. With the middle at 100 and an offset
    // of -50, doubling the scale gives 100 - 150 * 2 = -200. The old scale is needed, so this
    // precedes setScale.
    const Point offset = middle + (getContentOffset() - middle) * (scale / getZoomScale());
    m_container->setScale(scale);
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
    // The limits depend on the scale, so they are applied after it has changed.
    setContentOffset(restingOffset(offset));
}

void ScrollView::setZoomScaleInDuration(float scale, float seconds) {
    // Two zooms would fight over the scale. The stop cannot sit in setZoomScale, which the running
    // action calls at each step.
    stopActionByTag(kZoomActionTag);
    if (seconds <= 0) return setZoomScale(scale);
    runAction(construct<ZoomTo>(seconds, getZoomScale(), scale), kZoomActionTag);
}

bool ScrollView::isNodeVisible(Node* node) const {
    // The node's box is in the container's space, and is brought into the view's before the
    // comparison.
    return node && m_container->nodeToParentTransform().apply(node->boundingBox()).intersectsRect({{}, getViewSize()});
}

bool ScrollView::ccTouchBegan(Touch* touch) {
    if (isDragging() || !isVisibleInTree() || !containsWorldPoint(touch->getLocation())) return false;
    // Clears what is left of an earlier touch that is no longer down.
    endDrag();
    if (m_glide.duration == 0) stopScrolling();  // a finger catches a fling, but lets an animated scroll arrive
    m_touch = touch;
    m_lastLocation = convertToNodeSpace(touch->getLocation());
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch) {
    if (touch != m_touch) return;
    const Point location = convertToNodeSpace(touch->getLocation());
    const Point distance = alongDirection(location - m_lastLocation);
    // The last location stays put until the threshold is met, so small moves add up: three of 3
    // points make 9, which then scroll in full.
    if (!m_touchMoved && distance.length() < kDragThreshold) return;
    m_touchMoved = true;
    m_lastLocation = location;
    m_tracker.add(location);

    const Point from = getContentOffset(), to = from + distance;
    // Only the added overshoot is damped. Dragging by 10 from -4 aims at 6, which is 6 beyond, so
    // the content goes to 3. Without bouncing the factor is 0 and moveContainer cuts the offset at
    // the limit.
    setContentOffset(to - (overshoot(to) - overshoot(from)) * (m_bounceable ? 1 - kOvershootFollow : 0));
}

void ScrollView::ccTouchEnded(Touch*) {
    if (!m_touch) return;
    // Read before endDrag, which clears the tracker.
    const Point velocity = alongDirection(m_tracker.velocity());
    endDrag();
    // A zero velocity makes the first coasting step settle, which returns content left beyond its
    // limits.
    if (!isScrolling()) startScrolling({}, overshoot(getContentOffset()) == Point() ? velocity : Point());
}

void ScrollView::ccTouchCancelled(Touch*) {
    if (!m_touch) return;
    endDrag();
    if (!isScrolling()) settle();
}

void ScrollView::endDrag() {
    m_touch.reset();
    m_touchMoved = false;
    m_tracker.clear();
}

void ScrollView::onExit() {
    // Naming the class runs this version even if a subclass overrides it. Without a touch it does
    // nothing.
    ScrollView::ccTouchCancelled(m_touch);
    Layer::onExit();
}

void ScrollView::visitContents() {
    // Declared outside the condition so that the clipping lasts until the contents are drawn.
    std::optional<ScissorScope> scissor;
    if (m_clips) scissor.emplace(Renderer::shared().getTransform().apply(Rect({}, getViewSize())));
    Layer::visitContents();
}

}  // namespace engine
