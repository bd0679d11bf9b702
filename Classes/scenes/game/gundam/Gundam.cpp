/*
 * Builds the gundam screen: three tabs of lists, a user info panel and a button for decomposing
 * many gundams at once. The screen is its own container for the views that GundamDelegate opens,
 * so showing or removing one passes through the overridden addChild and removeChild, which hide or
 * restore the tabs. The decompose button belongs to the first tab alone.
 */
#include "scenes/game/gundam/Gundam.h"

#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/gundam/GundamModel.h"
#include "scenes/game/gundam/GundamFragListView.h"
#include "scenes/game/gundam/GundamListView.h"
#include "scenes/game/gundam/GundamMaterialListView.h"
#include "scenes/game/user/UserInfoView.h"

namespace {

constexpr float kTabMargin = 280;
// The gundam list leaves room below it for the decompose button.
constexpr float kListBottom = 96;

}  // namespace

bool Gundam::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/gundam/gundam")) return false;
    m_pRefineButton->getButton()->setCallback({this, &Gundam::onDecomposeMulti});
    const engine::Size size = m_pTabContainer->getContentSize();
    m_tabs = DTabView::create({m_pTabContainer->getPosition(), size}, kTabMargin);
    if (!m_tabs) return false;
    m_tabs->setDelegate(this);
    GundamListView* gundams = GundamListView::create(this, {size.width, size.height - kListBottom});
    GundamFragListView* fragments = GundamFragListView::create(this, size);
    GundamMaterialListView* materials = GundamMaterialListView::create(this, size);
    if (!gundams || !fragments || !materials) return false;
    gundams->setPositionY(kListBottom);
    const std::pair<engine::Node*, const char*> pages[] = {{gundams, "ui/common/font_sheet_gundam.png"},
                                                           {fragments, "ui/common/font_sheet_suipian.png"},
                                                           {materials, "ui/common/font_sheet_material.png"}};
    for (auto [page, caption] : pages)
        m_tabs->addTab(page, "", "ui/gundam/sheet_bg.png", "ui/gundam/sheet_bg_h.png", "", caption);
    addChild(m_tabs);
    // Needed before a view can open, as the delegate shows nothing without a container.
    setContainer(this);
    showViewList();
    return true;
}

void Gundam::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pTabContainer", m_pTabContainer);
    layout.member("m_pRefineButton", m_pRefineButton);
    layout.member("m_pDecomposeNode", m_pDecomposeNode);
}

void Gundam::showViewList() {
    // The panel is emptied first, so that a repeated call leaves a single info view.
    m_pContainer->removeAllChildren(false);
    UserInfoView::showIn(m_pContainer);
}

void Gundam::onEnter() {
    GundamModel* model = models()->getGundamModel();
    model->syncGundamsFromServer();
    model->syncGundamFragsFromServer();
    DLayer::onEnter();
}

void Gundam::SelectTabAtIndex(DTabView*, unsigned index) {
    m_pRefineButton->getButton()->setEnabled(index == 0);
    m_pDecomposeNode->setVisible(index == 0);
}

void Gundam::onDecomposeMulti() { showMultiDecoposeView(); }

// The base call comes first, because the test for a covering view looks at whether the views have
// a parent.
void Gundam::addChild(engine::Node* child, int zOrder, int tag) {
    DLayer::addChild(child, zOrder, tag);
    showListsUnlessCovered();
}

void Gundam::removeChild(engine::Node* child, bool cleanup) {
    DLayer::removeChild(child, cleanup);
    showListsUnlessCovered();
}

// The views let the screen below show through, so the lists and their button hide while one is open.
void Gundam::showListsUnlessCovered() {
    // Children can be added before init has created the tabs, and there is nothing to hide then.
    if (!m_tabs) return;
    const bool shown = !isCovered();
    m_tabs->setVisible(shown);
    // The button returns only with the first tab, so that closing a view over the fragments does
    // not bring it back.
    m_pDecomposeNode->setVisible(shown && m_tabs->getSelectedIndex() == 0);
}
