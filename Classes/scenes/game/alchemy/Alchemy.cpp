/*
 * Runs the alchemy screen: two tabs, and detail views that take their place one at a time. Both
 * tabs get this screen as their delegate, and showInfoView turns a request into one of three
 * sub-views. Each is given its delegate, and its pill where it needs one, then goes to
 * showInContent, which opens it in m_content and hides the tabs. Closing leads back to
 * showAlchemyList, which shows the tabs again.
 */
#include "scenes/game/alchemy/Alchemy.h"

#include <fmt/format.h>

#include "components/DTabView.h"
#include "model/DataManager.h"
#include "model/alchemy/AlchemyModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/alchemy/AlchemyEnhance.h"
#include "scenes/game/alchemy/AlchemyInfoView.h"
#include "scenes/game/alchemy/AlchemyMakeView.h"
#include "scenes/game/alchemy/AlchemyView.h"
#include "scenes/game/navigation/Navigation.h"
#include "scenes/game/user/UserInfoView.h"

using namespace alchemy;

namespace {

constexpr const char* kLayout = "ui/ccb/alchemy/alchemy";
constexpr float kTabGap = 15;
// The higher order is drawn later, so an opened view lies over the user header.
constexpr int kZHeader = 1, kZContent = 2;

}  // namespace

void Alchemy::preloadPictures() {
    preloadLayoutPictures({kLayout, AlchemyMakeView::kLayout, AlchemyView::kLayout, AlchemyView::kCellLayout});
}

bool Alchemy::init() {
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    UserInfoView::showIn(this, kZHeader);
    m_content = DLayer::create();
    // m_pContainer is bound by the layout, so addLayout must have succeeded before its position is
    // read here.
    m_content->setPosition(m_pContainer->getPosition());
    addChild(m_content, kZContent);
    m_tabs = DTabView::create({m_pContainer->getPosition(), m_pContainer->getContentSize()}, kTabGap);
    if (!m_tabs) return false;
    m_tabs->setTopMenuisLeftAlignment(false);
    AlchemyMakeView* furnace = AlchemyMakeView::create();
    AlchemyView* bag = AlchemyView::create();
    // Both views are checked before either is used, so a failure ends init with no tab added.
    if (!furnace || !bag) return false;
    furnace->setDelegate(this);
    bag->setDelegate(this);
    m_tabs->addTab(furnace, "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                   "ui/common/font_sheet_made.png");
    m_tabs->addTab(bag, "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                   "ui/common/font_sheet_alchemyRoom.png");
    showAlchemyList();
    return true;
}

void Alchemy::showAlchemyList() {
    closeChildren();
    m_tabs->setVisible(true);
    // init builds the tabs without a parent, so its own call adds them here. Later calls find the
    // parent set and only make them visible again.
    if (!m_tabs->getParent()) addChild(m_tabs);
}

// The pill lists come back as the last view closes, by whatever route.
void Alchemy::showInContent(engine::Node* view) {
    openInstead(view, {.parent = m_content, .zOrder = 0}, [this] { showAlchemyList(); });
    // Hiding comes last: if opening this view closes an earlier one, the callback above shows the
    // tabs again, and they would stay visible behind the new view.
    m_tabs->setVisible(false);
}

void Alchemy::showInfoView(AlchemyViewType type, AlchemyCurInfo* pill, engine::Object*) {
    switch (type) {
    case kAlchemyInfo: return showAlchemyInfo(pill);
    case kAlchemyEnhance: return showAlchemyEnhance(pill);
    case kAlchemyDecompose: return showDecompose();
    default: return;
    }
}

void Alchemy::closeInfoView(AlchemyViewType) { showAlchemyList(); }

void Alchemy::setTabEnable(bool enable) {
    if (!m_tabs) return;
    // The numbers follow the order of addTab in init: the furnace is 0 and the bag is 1.
    m_tabs->setTabEnable(enable, 0);
    m_tabs->setTabEnable(enable, 1);
}

void Alchemy::showAlchemyInfo(AlchemyCurInfo* pill) {
    m_info.open(
        [&](AlchemyInfoView& view) {
            view.setDelegate(this);
            view.setAlchemy(pill);
            showInContent(&view);
        },
        AlchemyInfoView::kEnhanceOnly);
}

void Alchemy::showAlchemyEnhance(AlchemyCurInfo* pill) {
    m_enhance.open([&](AlchemyEnhance& view) {
        view.setDelegate(this);
        // Set the pill before the view is shown. Entering the stage refreshes the preview, which
        // without a pill gives only an error tip.
        view.setAlchemy(pill);
        showInContent(&view);
    });
}

void Alchemy::showDecompose() {
    m_decompose.open([&](AlchemyMultiSelect& view) {
        view.setAlchemyMultiSelecteDelegate(this);
        showInContent(&view);
    });
}

void Alchemy::selectedAlchemys(engine::Array* pills) {
    if (!pills) showAlchemyList();
    models()->getAlchemyModel()->decomposeAlchemy(pills);
}

// While the furnace plays a batch, the navigation bar is off and so is the way home.
void Alchemy::onBackKey() {
    if (game()->getNavigation()->getNavEnabled()) BackKeyInterface::onBackKey();
}
