/*
 * Lists the fragments held and lets the player compose a gundam from them or look at a preview.
 * The list view observes the gundam model while it is on screen, copies the sorted fragments into
 * m_frags and tells the table how many rows there are; the table then fills its cells by index
 * through fillCell. A cell also watches its own fragment, so a changed count redraws that row.
 */
#include "scenes/game/gundam/GundamFragListView.h"

#include <fmt/format.h>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/gundam/GundamDelegate.h"
#include "utils/Lang.h"

using namespace gundam;

namespace {

constexpr float kEmptyFontSize = 24;

}  // namespace

void GundamFragListCell::bind(LayoutBinder& layout) {
    layout.member("m_pBgGrade", m_pBgGrade);
    layout.member("m_pAvatorContainer", m_pAvatorContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pAvatarBtn", m_pAvatarBtn);
    layout.member("m_pComposeBtn", m_pComposeBtn);
    layout.member("m_pComposeNode", m_pComposeNode);
    layout.member("m_pNotEnoughSp", m_pNotEnoughSp);
    layout.member("m_pComposedSp", m_pComposedSp);
    layout.menu("onAvatarClick", {this, &GundamFragListCell::onAvatarClick});
    layout.menu("onComposeClick", {this, &GundamFragListCell::onComposeClick});
}

void GundamFragListCell::setGundamFrag(GundamFragInfo* frag) {
    m_pComposedSp->setVisible(false);
    // A new fragment moves the watch; the same one is simply drawn again, since its numbers may
    // differ from those on the cell.
    if (frag != m_frag.get())
        m_frag.watch(frag, kGundamFragInfoUpdate, &GundamFragListCell::updateView);
    else
        updateView();
}

void GundamFragListCell::updateView() {
    const GundamFragInfo* frag = m_frag;
    if (!frag) return;
    if (const GundamBaseInfo* base = frag->getBaseInfo()) {
        m_pName->setString(base->getGName());
        if (const GundamGradeInfo* grade = base->getGradeInfo()) {
            m_pBgGrade->setColor(grade->getColor());
            m_pNum->setString(fmt::format("{}/{}", frag->getNum(), grade->getComposeNum()));
            // The cast keeps the comparison signed. With 50 needed, 49 held shows the not-enough
            // mark and 50 shows the compose node.
            const bool enough = frag->getNum() >= int(grade->getComposeNum());
            m_pComposeNode->setVisible(enough);
            m_pNotEnoughSp->setVisible(!enough);
        }
    }
    // The icon goes by the fragment's own id, so it is drawn even when there is no base data.
    fillHolder(m_pAvatorContainer, resources()->getGundamIcon50PForList(frag->getId()));
}

void GundamFragListCell::onComposeClick() {
    // No reply handler is passed: the display follows from the model's events.
    if (m_frag) httpClient()->composeGundam(m_frag->getId());
}

// A preview at level 1, with only the close button.
void GundamFragListCell::onAvatarClick() {
    if (!m_delegate || !m_frag) return;
    GundamInfo* preview = GundamInfo::create();
    preview->setBaseInfo(m_frag->getBaseInfo());
    preview->updateInfo(0, 1, 0, 0, false);
    m_delegate->showInfoView(GundamDelegate::kGundamViewInfo, preview, GundamInfoView::kTypeCloseOnly);
}

// The layer needs arguments for init, so it is constructed first and initialised after; a failed
// init gives null.
GundamFragListView* GundamFragListView::create(GundamDelegate* delegate, engine::Size size) {
    auto* view = engine::construct<GundamFragListView>();
    return view->init(delegate, size) ? view : nullptr;
}

bool GundamFragListView::init(GundamDelegate* delegate, engine::Size size) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    setContentSize(size);
    m_table = ListView<GundamFragListCell>::create(size, kRow, "ui/ccb/gundam/gundamFragListCell",
                                                   {this, &GundamFragListView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    addChild(m_table);
    m_empty = engine::TtfLabel::create(localText("GundamFragNoneHere"), "fonts/regular.ttf", kEmptyFontSize);
    m_empty->setPosition(size.center());
    m_empty->setVisible(false);
    addChild(m_empty);
    return true;
}

void GundamFragListView::onEnter() {
    DLayer::onEnter();
    GundamModel* model = models()->getGundamModel();
    observe(model, kGundamFragInfoUpdate, &GundamFragListView::updateView);
    // Just one of the two observers asks for an immediate refresh, so entering does not ask for
    // the same draw twice.
    observe(model, kGundamFragListUpdate, &GundamFragListView::updateView, Refresh::now);
}

void GundamFragListView::updateView() {
    GundamModel* model = models()->getGundamModel();
    // Until the fragments have arrived the table stays as it is and the "none" text stays hidden,
    // so an unloaded list does not look like an empty one.
    if (!model->getIsFragSynced()) return;
    m_frags.clear();
    model->sortedGundamFrags(m_frags);
    // m_frags has to be complete by now, because fillCell indexes into it for the rows counted
    // here.
    m_table->setCount(m_frags.size());
    m_empty->setVisible(m_frags.empty());
}

void GundamFragListView::fillCell(GundamFragListCell* cell, unsigned index) {
    cell->setGundamDelegate(m_delegate);
    cell->setGundamFrag(m_frags.at(index));
}
