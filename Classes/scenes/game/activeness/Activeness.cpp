/*
 * Runs the activeness screen: a task table, a row of small box buttons and a slide view with one
 * page for each reward box. The activeness model holds the points and which boxes are drawn, and
 * its notifications redraw the screen, the boxes and the reward popup separately. m_page is the
 * chosen box, shared by the buttons and the slides. A tap on a box opens the popup, whose draw
 * button sends a request; the model's notification of a drawn award then closes it through the
 * delegate.
 */
#include "scenes/game/activeness/Activeness.h"

#include "armature/Armature.h"
#include "components/DSlideView.h"
#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/ToolkitEvents.h"
#include "components/gui/DButton.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/activeness/ActivenessEvents.h"
#include "model/activeness/ActivenessModel.h"
#include "model/drop/Drop.h"
#include "network/HttpClient.h"
#include "scenes/game/activeness/ActivenessTableView.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/navigation/NavigationDelegate.h"

using namespace activeness;

namespace {

const LayoutWidget<ActivenessBox> kWidget{"ActivenessBox", "ui/ccb/activeness/activenessBox"};

ActivenessModel* activenessModel() { return models()->getActivenessModel(); }

void setGray(engine::Node* image, bool gray) {
    // A button may lack one of its images, so null is passed over. Clearing the shader program
    // takes the gray off again.
    if (image) gray ? image->setShader("shader_gray") : image->setShaderProgram(nullptr);
}

}  // namespace

// A box

void ActivenessBox::bind(LayoutBinder& layout) {
    layout.member("m_pBoxUnqualified", m_pBoxUnqualified);
    layout.member("m_pBoxAvailable", m_pBoxAvailable);
    layout.member("m_pBoxOpened", m_pBoxOpened);
    layout.member("m_pBoxAvailableEffect", m_pBoxAvailableEffect);
    layout.member("m_pButton", m_pButton);
    layout.menu("onViewClick", &ActivenessBox::onViewClick);
}

void ActivenessBox::setBox(AwardInfo* box, ActivenessDelegate* delegate) {
    m_box = box;
    m_delegate = delegate;
    updateView();
}

void ActivenessBox::onEnter() {
    OnStage::onEnter();
    observe(activenessModel(), kUpdateActiveness, &ActivenessBox::updateView, Refresh::now);
    // Only the first subscription asks for an immediate refresh, as one drawing on entry is enough
    // for both.
    observe(activenessModel(), kDrawActivenessesAward, &ActivenessBox::updateView);
}

void ActivenessBox::updateView() {
    // A refresh can come before the box is given or its layout is bound, and then there is nothing
    // to draw.
    if (!m_box || !m_pBoxAvailable) return;
    const ActivenessModel* model = activenessModel();
    const bool reached = model->isAwardAvailable(m_box), drawn = model->isAwardDrawn(m_box);
    // Ready means reached but not yet drawn: a box short of points shows the unqualified image, a
    // ready one the available image with its glow, and a drawn one the opened image.
    const bool ready = reached && !drawn;
    m_pBoxUnqualified->setVisible(!reached);
    m_pBoxAvailable->setVisible(ready);
    m_pBoxAvailableEffect->setVisible(ready);
    // The glow keeps running across refreshes.
    if (!ready) {
        m_pBoxAvailableEffect->removeAllChildren();
    } else if (m_pBoxAvailableEffect->getChildrenCount() == 0) {
        fillHolder(m_pBoxAvailableEffect, resources()->getUIAnimate("activeness_get"));
    }
    m_pBoxOpened->setVisible(drawn);
}

void ActivenessBox::onViewClick() {
    if (m_delegate && m_box) m_delegate->showAwardView(m_box);
}

// The reward popup

bool ActivenessAwardView::init(AwardInfo* box) {
    m_box = box;
    auto* awards = engine::Array::create();
    for (auto* reward : ArrayOf<AwardItemInfo>(box->getAwardItems())) {
        // A reward that yields no drop is left out of the list.
        if (drop::Drop* award = reward->toDrop(box)) awards->addObject(award);
    }
    return BaseAwardListView::init(awards);
}

bool ActivenessAwardView::addChildrenBeforeList() { return addLayout(kLayout); }

void ActivenessAwardView::bind(LayoutBinder& layout) {
    // The base class binds its own members too; without this call its list would lack them.
    BaseAwardListView::bind(layout);
    layout.member("m_pPoint", m_pPoint);
    layout.member("m_pButtonContainer", m_pButtonContainer);
    layout.member("m_pButton", m_pButton);
    layout.menu("onDrawClick", &ActivenessAwardView::onDrawClick);
    layout.menu("closeCallBack", &ActivenessAwardView::onCloseClick);
}

void ActivenessAwardView::onEnter() {
    BaseAwardListView::onEnter();
    // The notification goes straight to the close handler, so the popup closes whichever way the
    // award came to be drawn.
    observe(activenessModel(), kDrawActivenessesAward, &ActivenessAwardView::onCloseClick);
    observe(activenessModel(), kUpdateActiveness, &ActivenessAwardView::updateView, Refresh::now);
}

void ActivenessAwardView::updateView() {
    const ActivenessModel* model = activenessModel();
    m_pPoint->setString(std::to_string(m_box->getRequirePoint()));
    // Before the points are reached the draw button is visible but disabled; once the award is
    // drawn, its whole container is hidden.
    m_pButton->getButton()->setEnabled(model->isAwardAvailable(m_box));
    m_pButtonContainer->setVisible(!model->isAwardDrawn(m_box));
}

// The reply opens the box, which closes this popup.
void ActivenessAwardView::onDrawClick() { httpClient()->getActivenessAward(m_box->getRequirePoint()); }

void ActivenessAwardView::onCloseClick() {
    // The popup does not remove itself. The screen opened it as a child and closes it the same
    // way.
    if (m_delegate) m_delegate->closeAwardView();
}

// The screen

bool Activeness::init(NavigationDelegate* delegate) {
    // The list has to be read before the layout is loaded, because bind() builds the box names
    // from it. The exact size check protects the loops here, in bind() and in updateView(), which
    // index kBoxes entries.
    m_boxList = activenessModel()->getAwardInfoList();
    if (m_boxList.size() != kBoxes) {
        logError("activeness needs {} boxes, and the table has {}", kBoxes, m_boxList.size());
        return false;
    }
    if (!DLayer::init() || !addLayout(kLayout)) return false;
    m_delegate = delegate;
    m_table = ActivenessTableView::create(m_pContainer->getContentSize());
    m_pContainer->addChild(m_table);
    for (unsigned i = 0; i < kBoxes; ++i) {
        // The tag is the page index from 0, which pageCallBack() reads back.
        m_pButton[i]->setTag(int(i));
        m_pButton[i]->setCallback({this, &Activeness::pageCallBack});
        fillHolder(m_pEffectNode[i], resources()->getUIAnimate("activeness_highlight"));
    }
    const engine::Size area = m_pBoxContainer->getContentSize();
    m_slides = DSlideView::create({}, {0, 0, area.width, area.height});
    m_pBoxContainer->addChild(m_slides);
    m_slides->getTabView()->setBounceable(false);
    for (unsigned i = 0; i < kBoxes; ++i) {
        ActivenessBox* box = m_boxes[i];
        // Holds a reference while the box moves from the layout to the slides, so that leaving its
        // first parent cannot destroy it.
        RefPtr<ActivenessBox> held = box;
        box->removeFromParent();
        box->setAnchorPoint({0.5f, 0.5f});
        box->setPosition(area.width / 2, area.height / 2);
        box->setBox(m_boxList.at(i), this);
        // Image names count from 1: the first box uses box_1_n.png and box_1_h.png, while
        // box_l.png is shared by all tabs.
        const std::string n = std::to_string(i + 1);
        m_slides->addSlideWithTab(box, "ui/activeness/box_" + n + "_n.png", "ui/activeness/box_" + n + "_h.png",
                                  "ui/activeness/box_l.png");
    }
    return true;
}

void Activeness::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pPoint", m_pPoint);
    layout.member("m_pTextLeft", m_pTextLeft);
    layout.member("m_pBoxContainer", m_pBoxContainer);
    for (unsigned i = 0; i < kBoxes; ++i) {
        // The layout names a box by the points it requires, so one that needs 30 points is
        // m_pBox30. A threshold changed in the table needs the same change in the layout.
        layout.member(fmt::format("m_pBox{}", m_boxList.at(i)->getRequirePoint()), m_boxes[i]);
    }
    layout.members("m_pButton{}", m_pButton, 0);
    layout.members("m_pEffectNode{}", m_pEffectNode, 1);
    layout.menu("closeCallBack", &Activeness::closeCallBack);
}

std::vector<std::string> Activeness::layoutsAhead() const {
    return {kLayout, ActivenessCell::kLayout, ActivenessAwardView::kLayout, BaseAwardListView::kCellLayout};
}

void Activeness::onEnter() {
    // Forgets the last page before subscribing, so that the first updateView() after each entry
    // chooses one anew.
    m_page = -1;
    DLayer::onEnter();
    observe(activenessModel(), kUpdateActiveness, &Activeness::updateView, Refresh::now);
    observe(activenessModel(), kDrawActivenessesAward, &Activeness::updateView);
    observe(globalEvents(), kSelectTab, &Activeness::onPagesScrolled);
}

void Activeness::updateView() {
    const ActivenessModel* model = activenessModel();
    m_pPoint->setString(std::to_string(model->getPoint()));
    for (unsigned i = 0; i < kBoxes; ++i) {
        const AwardInfo* box = m_boxList.at(i);
        const bool drawn = model->isAwardDrawn(box);
        setGray(m_pButton[i]->getNormalImage(), drawn);
        setGray(m_pButton[i]->getSelectedImage(), drawn);
        m_pEffectNode[i]->setVisible(model->isAwardAvailable(box) && !drawn);
        // Picks the first box not yet drawn: with the first two drawn, the page is 2. Later
        // refreshes find m_page set and leave the player's choice alone. If all are drawn, the
        // first page is used.
        if (m_page < 0 && !drawn) m_page = int(i);
    }
    if (m_page < 0) m_page = 0;
    updatePage();
}

void Activeness::updatePage() {
    m_pTextLeft->setString(std::to_string(m_boxList.at(unsigned(m_page))->getRequirePoint()));
    // All buttons are released before one is pressed, which keeps a single button highlighted.
    for (auto& button : m_pButton) button->unselected();
    m_pButton[unsigned(m_page)]->selected();
    m_slides->selectedTab(unsigned(m_page), false);
}

// A small box shows its page and opens, as the big one does.
void Activeness::pageCallBack(engine::MenuItem* sender) {
    const int page = sender->getTag();
    if (page < 0 || page >= int(kBoxes)) return;
    // m_page is set before updatePage() moves the slides, so a tab event raised by that move finds
    // the page unchanged and stops in onPagesScrolled().
    m_page = page;
    updatePage();
    showAwardView(m_boxList.at(unsigned(page)));
}

// A swipe of the box pages, or a page chosen here.
void Activeness::onPagesScrolled() {
    const int selected = int(m_slides->getSelectedSlideIdx());
    // The event comes from the global source and names no page here, so the index is read from
    // this screen's own slides. An unchanged index ends the exchange between slides and buttons.
    if (selected == m_page || selected >= int(kBoxes)) return;
    m_page = selected;
    updatePage();
}

void Activeness::showAwardView(AwardInfo* box) {
    ActivenessAwardView* popup = ActivenessAwardView::create(box);
    // If the popup cannot be built, the one last opened is closed instead.
    if (!popup) return closeAwardView();
    popup->setDelegate(this);
    // Kept so that closeAwardView() knows which child to close.
    m_popup = popup;
    openChild(popup, {.zOrder = 0});
}

void Activeness::closeAwardView() { closeChild(m_popup.get()); }

void Activeness::closeCallBack() {
    if (m_delegate) m_delegate->NavigateTo(navigation::kNavHome);
}

// The back key leaves the same way as the close button, to the home screen.
void Activeness::onBackKey() { closeCallBack(); }
