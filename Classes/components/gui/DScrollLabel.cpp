/*
 * Puts a label that wraps at the view's width into a vertical scroll view, and refits the content
 * to the label's height whenever the text is set.
 */
#include "components/gui/DScrollLabel.h"

using namespace engine;

bool DScrollLabel::init(const std::string& text, const std::string& font, float fontSize, TextAlignment alignment,
                        Size size) {
    if (m_scrollView || !DLayer::init()) return false;
    m_scrollView = ScrollView::create(size);
    m_scrollView->setDirection(kScrollVertical);
    m_scrollView->setTouchEnabled(false);
    addChild(m_scrollView);
    m_label = TtfLabel::create("", font, fontSize, {size.width, 0}, alignment);
    m_scrollView->addChild(m_label);
    m_label->setAnchorPoint({0, 1});
    setText(text);
    return true;
}

void DScrollLabel::setText(const std::string& text) {
    m_label->setString(text);
    Size view = m_scrollView->getViewSize();
    // At least as high as the view, so that a short text stands at the top. In a view of 200, a
    // label of 500 gives an offset of -300, and one of 80 gives 0.
    float height = std::max(view.height, m_label->getContentSize().height);
    m_scrollView->setContentSize({view.width, height});
    m_scrollView->setContentOffset({0, view.height - height});
    m_label->setPosition(0, height);
}
