/*
 * Moves two labels leftwards together: the leader advances by speed and frame time, and the
 * follower is placed behind it each frame. Once the leader has left the strip it takes the next
 * text and the two swap roles. A new text from the data source goes first; otherwise the queue is
 * read in rotation.
 */
#include "components/gui/DMarqueeView.h"

#include "components/DClippingNode.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kFontReferenceWidth = 320;

}  // namespace

DMarqueeView* DMarqueeView::create() { return make<DMarqueeView>(); }

bool DMarqueeView::init() { return initWithWidth(Director::shared()->getWinSize().width); }

DMarqueeView* DMarqueeView::create(float width) {
    auto* view = construct<DMarqueeView>();
    return view->initWithWidth(width) ? view : nullptr;
}

DMarqueeView* DMarqueeView::create(float width, Color3B color, const std::string& font, float fontSize) {
    auto* view = construct<DMarqueeView>();
    return view->initWithWidthAndFont(width, color, font, fontSize) ? view : nullptr;
}

bool DMarqueeView::initWithWidthAndFont(float width, Color3B color, const std::string& font, float fontSize) {
    if (!DLayer::init()) return false;
    Size window = Director::shared()->getWinSize();
    m_nPadding = static_cast<int>(window.width / 2);
    setAnchorPoint({});
    setContentSize({width, getContentSize().height});
    DClippingNode* strip = DClippingNode::create();
    strip->setContentSize(getContentSize());
    addChild(strip);

    // Scaled by the window's shorter side and cut to a whole number: size 11 in a 640 by 960
    // window gives 22.
    float size = std::trunc(std::min(window.width, window.height) / kFontReferenceWidth * fontSize);
    for (RefPtr<RichLabel>* slot : {&m_leader, &m_follower}) {
        RichLabel* label = *slot = RichLabel::create(" ", font, size);
        label->setColor(color);
        label->setAnchorPoint({0, 0.5f});
        // Starts just past the strip's right edge, so that the text slides in.
        label->setPosition(width, label->getContentSize().height / 2);
        strip->addChild(label);
    }
    return true;
}

void DMarqueeView::addString(const std::string& text) {
    m_queue.push_back(text);
    setStack(m_nStack);
}

void DMarqueeView::addString(String* text) {
    if (text) addString(text->getValue());
}

void DMarqueeView::setStack(unsigned count) {
    while (m_queue.size() > count) m_queue.pop_front();
}

void DMarqueeView::onEnter() {
    DLayer::onEnter();
    scheduleUpdate();
}

void DMarqueeView::onExit() {
    unscheduleUpdate();
    DLayer::onExit();
}

void DMarqueeView::update(float dt) {
    m_leader->setVisible(true);
    m_follower->setVisible(true);
    if (!isVisible()) return;
    // Each label draws its own text: without a data source, a queue of A and B puts A in the
    // leader and B in the follower.
    if (std::exchange(m_first, false)) {
        m_leader->setString(getText());
        m_follower->setString(getText());
    }
    if (m_queue.empty()) return;

    m_leader->setPositionX(m_leader->getPositionX() - m_nSpeed * dt);
    float leaderEnd = m_leader->getPositionX() + m_leader->getContentSize().width;
    m_follower->setPositionX(leaderEnd + m_nPadding);
    // With the end at -1 and a padding of 320, the follower stands at 319 and goes on from there
    // as leader after the swap.
    if (leaderEnd >= 0) return;
    // Hidden until the next frame puts it behind the new leader.
    m_leader->setString(getText());
    m_leader->setVisible(false);
    m_leader.swap(m_follower);
}

std::string DMarqueeView::getText() {
    if (String* fresh = m_dataSource ? m_dataSource->getMarqueeText() : nullptr) {
        addString(fresh);
        return fresh->getValue();
    }
    if (m_queue.empty()) return {};
    // From -1 the first step gives index 0; with three texts, 2 steps to 3 and wraps to 0. The
    // comparison also catches a queue that has been shortened.
    if (++m_queuePosition >= std::ssize(m_queue)) m_queuePosition = 0;
    return m_queue[m_queuePosition];
}
