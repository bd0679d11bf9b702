#include "scenes/game/gundam/GundamDelegate.h"

#include "model/Prompts.h"
#include "scenes/game/Game.h"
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
        return;
    case kGundamViewPromote:
        if (!gundam->canPromte()) return prompts::tip(localText("GundamPromoteMax"));
        takeOff(m_info);
        return;
    default: return;
    }
}

void GundamDelegate::showGundamMaterialCompose(GundamMaterialInfo*, int, GundamViewType returnType) {
    if (returnType != kGundamViewNone) m_composeReturn = returnType;
}

void GundamDelegate::closeGundamMaterialCompose() {
    if (m_composeReturn == kGundamViewPromote)
        showInfoView(kGundamViewPromote, m_gundam, GundamInfoView::kTypeCloseOnly);
}

void GundamDelegate::showItemInfo(item::ItemInfo* item, GundamViewType returnType) {
    m_itemReturn = returnType;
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
    Game::sharedGame()->NavigateTo(navigation::kNavChangeFormation, false, engine::Integer::create(2));
}

void GundamDelegate::showMultiDecoposeView() { closeAllViews(); }

bool GundamDelegate::hasOpenView() const { return isOpen(m_itemInfo) || isOpen(m_info); }

void GundamDelegate::closeAllViews() {
    takeOff(m_info);
    takeOff(m_itemInfo);
}

void GundamDelegate::onBackKey() {
    for (engine::Node* view : {static_cast<engine::Node*>(m_itemInfo), static_cast<engine::Node*>(m_info)}) {
        if (isOpen(view)) return view->removeFromParent();
    }
    BackKeyInterface::onBackKey();
}
