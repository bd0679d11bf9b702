/*
 * Keeps tab cells and pages in two parallel lists and shows the page at the selected index in a
 * content layer, while a horizontal table draws the cells as a strip. addTab fills the lists, and
 * reloadTabData makes the new tabs count for the strip; entering the stage does this too. Taps and
 * calls from outside meet in showTab, where the delegate may refuse the change before the page,
 * the index and the strip are updated.
 */
#include "components/DTabView.h"

#include <algorithm>

#include "components/BaseTips.h"
#include "components/DesignSize.h"
#include "components/TabCell.h"
#include "engine/base/EventCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/TtfLabel.h"
#include "utils/SoundEvents.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

constexpr const char* kTabImage = "ui/common/sheet_bg.png";
constexpr const char* kSelectedTabImage = "ui/common/sheet_bg_h.png";
constexpr Size kTabPadding{2, 6};
constexpr float kIconDrop = 6;
constexpr float kDefaultFontSize = 14;

}  // namespace

DTabView::DTabView() : m_fontSize(scaledFontSize(kDefaultFontSize)) {}

DTabView* DTabView::create(Rect rect, engine::Color3B color, const std::string& font, float fontSize, float spacing,
                           float leftMargin, int selected, bool tabsBelow, bool) {
    auto* view = engine::construct<DTabView>();
    return view->initWithAll(rect, color, font, fontSize, spacing, leftMargin, selected, tabsBelow) ? view : nullptr;
}

bool DTabView::init() { return initWithRect({{}, engine::Director::shared()->getWinSize()}); }

// The default font size is scaled a second time here, on purpose.
bool DTabView::initWithRectAndMarginAndAlign(Rect rect, float leftMargin, bool tabsBelow) {
    return initWithAll(rect, m_captionColor, m_font, m_fontSize, 0, leftMargin, 0, tabsBelow);
}

bool DTabView::initWithAll(Rect rect, engine::Color3B color, const std::string& font, float fontSize, float,
                           float leftMargin, int selected, bool tabsBelow) {
    DLayer::init();
    m_captionColor = color;
    m_font = font;
    m_fontSize = scaledFontSize(fontSize);
    m_leftMargin = leftMargin;
    // A negative index becomes 0 here; one past the end is cut down in reloadTabData, once the
    // number of tabs is known.
    m_selected = static_cast<unsigned>(std::max(selected, 0));
    m_fullSize = rect.size;
    // The strip's height comes on top of the given rectangle: a height of 400 with the default tab
    // height of 61 makes 461. This layout uses the tab size of the moment, and addTab does not
    // repeat it.
    setContentSize({rect.size.width, rect.size.height + m_tabSize.height});
    setAnchorPoint({});
    setPosition(rect.origin);

    m_content = DLayer::create();
    m_content->setContentSize(rect.size);
    m_content->setPosition(tabsBelow ? Point(leftMargin, m_tabSize.height) : Point());
    addChild(m_content);

    m_strip = DTableView::create(this, {rect.size.width - leftMargin, m_tabSize.height});
    m_strip->setDirection(engine::kScrollHorizontal);
    m_strip->setBounceable(false);
    m_strip->setDelegate(this);
    // With the tabs above, the strip starts one unit over the top edge of the page area.
    m_strip->setPosition(leftMargin, tabsBelow ? 0 : rect.size.height + 1);
    addChild(m_strip);

    // The references keep both pictures alive for as long as the view exists, whichever tabs use
    // them.
    for (const char* image : {kTabImage, kSelectedTabImage}) {
        m_preloaded.emplace_back(engine::TextureCache::shared()->addImage(image));
    }
    return true;
}

void DTabView::addTab(Node* page, const std::string& caption, const std::string& normalImage,
                      const std::string& selectedImage, const std::string& disabledImage,
                      const std::string& iconImage) {
    // Leaving before anything is created keeps cells and pages the same length, so one index
    // serves both lists.
    if (!page) return;
    auto* cell = engine::TableViewCell::create();
    addTabMenu(cell, createTabMenu(normalImage, selectedImage, disabledImage));
    const Size picture = tabItemOf(cell)->getContentSize();
    // The size follows the normal picture plus padding: 132 by 55 gives 134 by 61. All tabs share
    // this one size, so the tab added last decides it.
    m_tabSize = {picture.width + kTabPadding.width, picture.height + kTabPadding.height};

    auto* label = engine::TtfLabel::create(caption, m_font, m_fontSize);
    label->setColor(m_captionColor);
    label->setPosition(m_tabSize.center());
    cell->addChild(label);
    if (!iconImage.empty()) {
        auto* icon = engine::MenuItemImage::create(iconImage, iconImage, iconImage, {});
        // Sits 6 below the middle: in a tab of 134 by 61 the icon lands at (67, 24.5).
        icon->setPosition(m_tabSize.center() - Point(0, kIconDrop));
        cell->addChild(icon);
    }
    m_tabCells.add(cell);
    m_pages.add(page);
}

void DTabView::addTabWithName(Node* page, const std::string& name) {
    addTab(page, name, kTabImage, kSelectedTabImage, kTabImage, "");
}

void DTabView::addTabWithFontImg(Node* page, const std::string& image) {
    addTab(page, "", kTabImage, kSelectedTabImage, kTabImage, image);
}

void DTabView::addTabWithImage(Node* page, const std::string& normal, const std::string& selected,
                               const std::string& disabled) {
    addTab(page, "", normal, selected, disabled, "");
}

void DTabView::reloadTabData() {
    // The strip's table sees this count and not the length of the lists, so tabs added since the
    // last reload stay out of it until now.
    m_tabCount = m_pages.size();
    if (m_tabCount == 0) return;
    if (!m_strip->isBounceable()) {
        // The strip is as wide as its tabs, up to the full width. With tabs of 134 in a width of
        // 640, three take 402, while five would need 670 and get 640.
        m_strip->setViewSize(
            {std::min(static_cast<float>(m_tabCount) * m_tabSize.width, m_fullSize.width), m_tabSize.height});
    }
    // The early return above guarantees at least one tab, so the subtraction cannot wrap. Index 4
    // with three tabs becomes 2.
    m_selected = std::min(m_selected, m_tabCount - 1);
    // Needed although showTab reloads as well, because showTab leaves before its own reload when
    // the delegate refuses.
    m_strip->reloadData();
    selectedTab(m_selected);
    m_strip->setContentOffset({m_strip->maxContainerOffset().x, m_strip->minContainerOffset().y});
}

void DTabView::selectedTab(unsigned index) { showTab(index, false); }

void DTabView::showTab(unsigned index, bool touched) {
    if (index >= m_pages.size()) return;
    // The delegate's callbacks may release this view or the delegate itself; these references keep
    // both alive until the method returns.
    RefPtr<Object> held[] = {this, m_delegate.hold()};
    if (m_delegate && !m_delegate->SelectTabAtIndexBegin(this, index)) return;
    // What the tips said answered the page that goes; the new page's own come after.
    if (touched) tips()->clear();
    // The old page leaves the stage but stays in the list of pages, so selecting its tab again
    // shows the same node.
    m_content->removeAllChildren();
    m_content->addChild(m_pages.at(index));
    // Must come before the reload, since tableCellAtIndex compares against this index to choose
    // the highlighted tab.
    m_selected = index;
    m_strip->reloadData();
    // Tested again because the first callback may have replaced or cleared the delegate.
    if (m_delegate) m_delegate->SelectTabAtIndex(this, index);
}

void DTabView::setTabEnable(bool enabled, unsigned index) {
    if (auto* item = tabItemOf(m_tabCells.at(index))) item->setEnabled(enabled);
}

void DTabView::setTabGray(bool gray, unsigned index) {
    auto* item = tabItemOf(m_tabCells.at(index));
    Node* image = item ? item->getNormalImage() : nullptr;
    // Affects the normal picture alone; the selected and disabled pictures keep their look.
    if (image) gray ? image->setShader("shader_gray") : image->setShaderProgram(nullptr);
}

void DTabView::setTopMenuisLeftAlignment(bool left) {
    // Off stage the flag is merely stored, and onEnter applies it later.
    if (std::exchange(m_leftAligned, left) != left && isRunning()) updateLeftAlignment();
}

void DTabView::updateLeftAlignment() {
    // Aligned right, a strip of 402 in a width of 640 with a margin of 10 starts at 228. This
    // reads the strip's view size, so it has to follow the reload that sets it.
    m_strip->setPositionX(m_leftAligned ? m_leftMargin
                                        : m_fullSize.width - m_strip->getViewSize().width - m_leftMargin);
}

void DTabView::onEnter() {
    reloadTabData();
    updateLeftAlignment();
    DLayer::onEnter();
}

engine::TableViewCell* DTabView::tableCellAtIndex(engine::TableView*, unsigned index) {
    // The cells are kept for good and not recycled, so the highlight is set anew each time the
    // table asks for one.
    showTabSelected(m_tabCells.at(index), index == m_selected);
    return m_tabCells.at(index);
}

void DTabView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // A disabled tab or the one already selected gives neither a page change nor a sound.
    if (!tabItemOf(cell)->isEnabled() || cell->getIdx() == m_selected) return;
    showTab(cell->getIdx(), true);
    engine::EventCenter::shared()->postNotification(kPlaySfx);
}
