#include "scenes/game/inventory/AwardInfoLayer.h"

#include "components/DPopup.h"
#include "engine/scene/LayerColor.h"
#include "scenes/game/equip/EquipInfoView.h"
#include "scenes/game/inventory/ItemInfoView.h"

// The details lie over a shade, as a popup's do, so that the screen below neither shows through nor takes touches.
void AwardInfoLayer::open(engine::Node* view) {
    if (!m_shade) m_shade = engine::LayerColor::create(kPopupDimming);
    addChild(m_shade);
    addChild(view);
}

void AwardInfoLayer::showItem(item::ItemInfo* item, InventoryDelegate* delegate) {
    removeAllChildren();
    if (!m_itemInfo) m_itemInfo = ItemInfoView::create();
    if (!m_itemInfo) return;
    m_itemInfo->setDelegate(delegate);
    m_itemInfo->setItemInfo(item);
    open(m_itemInfo);
}

void AwardInfoLayer::showEquip(EquipViewType type, equip::EquipCurInfo* piece, EquipDelegate* delegate) {
    removeAllChildren();
    if (type != kEquipInfo) return;
    if (!m_equipInfo) m_equipInfo = EquipInfoView::create(EquipInfoView::kTypeEnhanceOnly);
    if (!m_equipInfo) return;
    m_equipInfo->setDelegate(delegate);
    m_equipInfo->setEquip(piece);
    open(m_equipInfo);
}

void AwardInfoLayer::show(engine::Node* view) {
    removeAllChildren();
    open(view);
}

bool AwardInfoLayer::close() {
    if (getChildrenCount() == 0) return false;
    removeAllChildren();
    return true;
}
