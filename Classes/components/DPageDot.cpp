/*
 * Builds a row of plain dots tagged with their page index and lays one highlighted dot over that
 * of the current page. A new page count rebuilds the row, while a new current page only moves the
 * highlight; both go through updateView, which finds the dots by tag.
 */
#include "components/DPageDot.h"

#include <algorithm>

#include "engine/widget/Sprite.h"

namespace {

constexpr int kCurrentDotTag = 9999;
constexpr int kTightestSpacing = 12;
constexpr engine::Point kRowPosition{7.5f, 0};

}  // namespace

bool DPageDot::init(const std::string& currentImage, const std::string& otherImage) {
    m_currentImage = currentImage;
    m_otherImage = otherImage;
    m_dots = Node::create();
    m_dots->setAnchorPoint({0.5f, 0.5f});
    addChild(m_dots);
    return true;
}

void DPageDot::setPages(int count) {
    // An equal count returns early, so a new width or spacing alone does not rebuild the row.
    if (std::exchange(m_pages, count) == count) return;
    m_currentPage = std::min(m_currentPage, count);
    updateView(true);
}

void DPageDot::setCurrentPage(int page) {
    m_currentPage = page;
    updateView(false);
}

int DPageDot::getFixedMargin() const {
    if (m_pageSize == 0 || m_pages <= 0) return m_spacing;
    // With spacing 30 and width 200, 10 pages get 20; 40 pages would get 5 but are held at 12, so
    // the row can outgrow the width.
    return std::max(std::min(m_spacing, m_pageSize / m_pages), kTightestSpacing);
}

void DPageDot::addDot(const std::string& image, float x, int zOrder, int tag) {
    Node* dot = engine::Sprite::create(image);
    if (!dot) return;
    dot->setPosition(x, 0);
    m_dots->addChild(dot, zOrder, tag);
}

void DPageDot::updateView(bool rebuild) {
    if (rebuild) {
        const int margin = getFixedMargin();
        m_dots->removeAllChildren();
        for (int i = 0; i < m_pages; ++i) addDot(m_otherImage, static_cast<float>(margin * i), 0, i);
        if (m_pages > 0) addDot(m_currentImage, 0, 1, kCurrentDotTag);
        const Node* last = m_dots->getChildren().back();
        m_dots->setContentSize({static_cast<float>(margin * m_pages), last ? last->getContentSize().height : 0});
        m_dots->setPosition(kRowPosition);
    }
    Node* current = m_dots->getChildByTag(kCurrentDotTag);
    Node* place = m_dots->getChildByTag(m_currentPage);
    // A page that has no dot leaves the highlight where it is.
    if (current && place) current->setPosition(place->getPosition());
}
