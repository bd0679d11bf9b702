#include "scenes/game/gundam/GundamDelegate.h"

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

// Made once, and told its host.
template <class View>
View* made(RefPtr<View>& slot, GundamDelegate* host) {
    if (!slot) slot = View::create();
    if (slot) slot->setDelegate(host);
    return slot;
}

}  // namespace

GundamDelegate::GundamDelegate() = default;
GundamDelegate::~GundamDelegate() = default;

void GundamDelegate::addToContainer(engine::Node* view) {
    view->removeFromParent();
    m_container->addChild(view);
}

void GundamDelegate::showInfoView(GundamViewType type, GundamInfo* gundam,
                                  GundamInfoView::GundamInfoViewType infoViewType) {
    m_itemReturn = m_composeReturn = kGundamViewNone;
    m_gundam = gundam;
    if (!gundam) return;
    switch (type) {
    case kGundamViewInfo:
        if (!m_info) m_info = GundamInfoView::create(infoViewType);
        if (!m_info) return;
        m_info->setDelegate(this);
        if (!m_container) return;
        m_info->removeFromParent();
        m_info->setViewType(infoViewType);
        m_info->setGundamInfo(gundam);
        m_container->addChild(m_info);
        return;
    case kGundamViewEnhance:
        if (!gundam->canEnhance()) return prompts::tip(localText("GundamEnhanceMax"));
        takeOff(m_info);
        if (!made(m_enhance, this) || !m_container) return;
        m_enhance->removeFromParent();
        m_enhance->setGundamInfo(gundam);
        m_container->addChild(m_enhance);
        return;
    case kGundamViewPromote:
        if (!gundam->canPromte()) return prompts::tip(localText("GundamPromoteMax"));
        takeOff(m_info);
        takeOff(m_compose);
        if (!made(m_promote, this) || !m_container) return;
        m_promote->removeFromParent();
        m_promote->setGundamInfo(gundam);
        m_container->addChild(m_promote);
        return;
    default: return;
    }
}

void GundamDelegate::showGundamMaterialCompose(GundamMaterialInfo* material, int count, GundamViewType returnType) {
    if (returnType != kGundamViewNone) m_composeReturn = returnType;
    if (!made(m_compose, this)) return;
    takeOff(m_promote);
    if (!m_container) return;
    m_compose->removeFromParent();
    if (material) {
        m_compose->setMaterialInfo(material);
        m_compose->updateMaterialSequence(material, count);
    }
    m_compose->setIsFromPromotion(m_composeReturn == kGundamViewPromote);
    m_container->addChild(m_compose);
}

void GundamDelegate::closeGundamMaterialCompose() {
    if (m_composeReturn == kGundamViewPromote)
        showInfoView(kGundamViewPromote, m_gundam, GundamInfoView::kTypeCloseOnly);
}

void GundamDelegate::showItemInfo(item::ItemInfo* item, GundamViewType returnType) {
    m_itemReturn = returnType;
    takeOff(m_enhance);
    takeOff(m_compose);
    if (!m_itemInfo) m_itemInfo = ItemInfoView::create();
    if (!m_itemInfo) return;
    m_itemInfo->setDelegate(this);
    if (!m_container) return;
    m_itemInfo->setItemInfo(item);
    addToContainer(m_itemInfo);
}

void GundamDelegate::closeInfoView(InventoryType type) {
    InventoryDelegate::closeInfoView(type);
    takeOff(m_itemInfo);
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
    if (!m_decompose) m_decompose = GundamMultiDecomposeView::create();
    if (!m_decompose) return;
    closeAllViews();
    if (m_container) addToContainer(m_decompose);
}

std::array<engine::Node*, 5> GundamDelegate::backOrder() const {
    return {m_itemInfo.get(), m_compose.get(), m_promote.get(), m_enhance.get(), m_info.get()};
}

bool GundamDelegate::hasOpenView() const {
    for (engine::Node* view : backOrder())
        if (isOpen(view)) return true;
    return false;
}

bool GundamDelegate::isCovered() const { return hasOpenView() || isOpen(m_decompose); }

void GundamDelegate::closeAllViews() {
    for (engine::Node* view : backOrder()) takeOff(view);
}

// A chain left by the back key, from the compose view or from an ingredient's item view, starts over, and leads
// nowhere when the next one closes.
void GundamDelegate::onBackKey() {
    for (engine::Node* view : backOrder()) {
        if (!isOpen(view)) continue;
        view->removeFromParent();
        if (view == m_compose.get() || (view == m_itemInfo.get() && m_itemReturn == kGundamViewCompose)) endChain();
        return;
    }
    BackKeyInterface::onBackKey();
}

void GundamDelegate::endChain() {
    if (m_compose) m_compose->clearSequence();
    m_composeReturn = m_itemReturn = kGundamViewNone;
}
