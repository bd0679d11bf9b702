/*
 * Opens, replaces and closes the gundam views over a screen and remembers which view to go back
 * to. A view can be kept after it is taken off, so having a parent is what counts as open. From
 * promote the player can go on to compose and then to an item's info: m_itemReturn and
 * m_composeReturn record the way back, and m_gundam the gundam to show again. A container has to
 * be set first, as without one the views are not shown.
 */
#include "scenes/game/gundam/GundamDelegate.h"

#include "components/Observing.h"
#include "model/Prompts.h"
#include "scenes/game/Game.h"
#include "scenes/game/gundam/GundamEnhanceView.h"
#include "scenes/game/gundam/GundamMaterialComposeView.h"
#include "scenes/game/gundam/GundamMultiDecomposeView.h"
#include "scenes/game/gundam/GundamPromoteView.h"
#include "scenes/game/inventory/ItemInfoView.h"
#include "utils/Lang.h"

using namespace gundam;

namespace {

void takeOff(engine::Node* view) {
    if (view) view->removeFromParent();
}

bool isOpen(const engine::Node* view) { return view && view->getParent(); }

}  // namespace

GundamDelegate::GundamDelegate() = default;
GundamDelegate::~GundamDelegate() = default;

// The views are children of the host that shows them, so that its back key closes the top one and its leaving takes
// them along; the batch decompose is none of the key's, which leaves the screen while it shows.
void GundamDelegate::addToContainer(engine::Node* view, bool forBackKey) {
    if (Observing* host = viewHost()) {
        host->openChild(view, {.parent = m_container, .zOrder = 0, .alone = false, .backKey = forBackKey});
        return;
    }
    // A node can have just one parent, so a view that is still attached is detached before it is
    // added.
    view->removeFromParent();
    m_container->addChild(view);
}

Observing* GundamDelegate::viewHost() { return dynamic_cast<Observing*>(this); }

void GundamDelegate::addDetailView(GundamDetailView& view, GundamInfo* gundam) {
    view.setDelegate(this);
    if (!m_container) return;
    view.setGundamInfo(gundam);
    addToContainer(&view);
}

void GundamDelegate::showInfoView(GundamViewType type, GundamInfo* gundam,
                                  GundamInfoView::GundamInfoViewType infoViewType) {
    // Opening a detail view ends the way back, so closeInfoView and closeGundamMaterialCompose
    // test the return type before they call this method.
    m_itemReturn = m_composeReturn = kGundamViewNone;
    m_gundam = gundam;
    if (!gundam) return;
    switch (type) {
    case kGundamViewInfo:
        m_info.open(
            [&](GundamInfoView& view) {
                view.setViewType(infoViewType);
                addDetailView(view, gundam);
            },
            infoViewType);
        return;
    case kGundamViewEnhance:
        // Tested before the info view is taken off, so that a refusal leaves it in place under the
        // tip.
        if (!gundam->canEnhance()) return prompts::tip(localText("GundamEnhanceMax"));
        takeOff(m_info.kept());
        m_enhance.open([&](GundamEnhanceView& view) { addDetailView(view, gundam); });
        return;
    case kGundamViewPromote:
        if (!gundam->canPromte()) return prompts::tip(localText("GundamPromoteMax"));
        takeOff(m_info.kept());
        takeOff(m_compose.kept());
        m_promote.open([&](GundamPromoteView& view) { addDetailView(view, gundam); });
        return;
    default: return;
    }
}

// A material given while the compose view is closed starts a chain afresh: one left by any route, the back key or the
// screen's leaving, from the view or from an ingredient's item view, leads nowhere when the next one closes.
void GundamDelegate::showGundamMaterialCompose(GundamMaterialInfo* material, int count, GundamViewType returnType) {
    // A null material marks a return from an item's info, which keeps the chain and the compose
    // view's sequence.
    if (material && !isOpen(m_compose.kept())) endChain();
    // kGundamViewNone keeps the earlier value: a compose view opened from promote, left for an
    // item and reopened by closeInfoView still leads back to promote.
    if (returnType != kGundamViewNone) m_composeReturn = returnType;
    m_compose.open([&](GundamMaterialComposeView& view) {
        view.setDelegate(this);
        takeOff(m_promote.kept());
        if (!m_container) return;
        view.removeFromParent();
        if (material) {
            view.setMaterialInfo(material);
            view.updateMaterialSequence(material, count);
        }
        view.setIsFromPromotion(m_composeReturn == kGundamViewPromote);
        addToContainer(&view);
    });
}

void GundamDelegate::closeGundamMaterialCompose() {
    if (m_composeReturn == kGundamViewPromote)
        showInfoView(kGundamViewPromote, m_gundam, GundamInfoView::kTypeCloseOnly);
}

void GundamDelegate::showItemInfo(item::ItemInfo* item, GundamViewType returnType) {
    m_itemReturn = returnType;
    // Either view may have led here, so both are taken off; closeInfoView reopens the one that
    // returnType names.
    takeOff(m_enhance.kept());
    takeOff(m_compose.kept());
    m_itemInfo.open([&](ItemInfoView& view) {
        view.setDelegate(this);
        if (!m_container) return;
        view.setItemInfo(item);
        addToContainer(&view);
    });
}

void GundamDelegate::closeInfoView(InventoryType type) {
    InventoryDelegate::closeInfoView(type);
    takeOff(m_itemInfo.kept());
    if (m_itemReturn == kGundamViewEnhance)
        showInfoView(kGundamViewEnhance, m_gundam, GundamInfoView::kTypeCloseOnly);
    else if (m_itemReturn == kGundamViewCompose)
        showGundamMaterialCompose(nullptr, 1, kGundamViewNone);
}

void GundamDelegate::changeGundam(GundamInfoView* infoView, GundamInfo*) {
    takeOff(infoView);
    game()->NavigateTo(navigation::kNavChangeFormation, false, engine::Integer::create(2));
}

void GundamDelegate::showMultiDecoposeView() {
    m_decompose.open([&](GundamMultiDecomposeView& view) {
        // The batch decompose replaces the chain's views, so they are taken off before it is
        // added.
        closeAllViews();
        if (m_container) addToContainer(&view, false);
    });
}

// Leaves out the batch decompose, which isCovered tests separately: it hides the lists below it,
// but hasOpenView and closeAllViews deal with the chain alone.
std::array<engine::Node*, 5> GundamDelegate::chainViews() const {
    return {m_itemInfo.kept(), m_compose.kept(), m_promote.kept(), m_enhance.kept(), m_info.kept()};
}

bool GundamDelegate::hasOpenView() const {
    for (engine::Node* view : chainViews())
        if (isOpen(view)) return true;
    return false;
}

bool GundamDelegate::isCovered() const { return hasOpenView() || isOpen(m_decompose.kept()); }

void GundamDelegate::closeAllViews() {
    for (engine::Node* view : chainViews()) takeOff(view);
}

void GundamDelegate::endChain() {
    // The compose view may not exist yet, and then there is no sequence to clear.
    if (auto* compose = m_compose.kept()) compose->clearSequence();
    m_composeReturn = m_itemReturn = kGundamViewNone;
}
