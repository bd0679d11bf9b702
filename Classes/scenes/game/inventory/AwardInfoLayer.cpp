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
    m_itemInfo.open([&](ItemInfoView& view) {
        view.setDelegate(delegate);
        view.setItemInfo(item);
        open(&view);
    });
}

void AwardInfoLayer::showEquip(EquipViewType type, equip::EquipCurInfo* piece, EquipDelegate* delegate) {
    removeAllChildren();
    if (type != kEquipInfo) return;
    m_equipInfo.open(
        [&](EquipInfoView& view) {
            view.setDelegate(delegate);
            view.setEquip(piece);
            open(&view);
        },
        EquipInfoView::kTypeEnhanceOnly);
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
