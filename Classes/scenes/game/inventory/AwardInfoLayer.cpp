/*
 * Shows one panel of details at a time over a shade. Each show method closes the open panel, then
 * open wraps the new view and the shared shade in a fresh node. That node goes to the nearest
 * Observing ancestor, or into this layer if there is none, and close takes it back the same way.
 */
#include "scenes/game/inventory/AwardInfoLayer.h"

#include "components/DPopup.h"
#include "components/Observing.h"
#include "engine/scene/LayerColor.h"
#include "scenes/game/equip/EquipInfoView.h"
#include "scenes/game/inventory/ItemInfoView.h"

namespace {

// The screen or popup that the layer lies in.
Observing* screenOf(engine::Node* layer) {
    for (engine::Node* above = layer->getParent(); above; above = above->getParent()) {
        if (auto* screen = dynamic_cast<Observing*>(above)) return screen;
    }
    return nullptr;
}

}  // namespace

// The details lie over a shade, as a popup's do, so that the screen below neither shows through nor takes touches.
void AwardInfoLayer::open(engine::Node* view) {
    if (!m_shade) m_shade = engine::LayerColor::create(kPopupDimming);
    auto* details = engine::Node::create();
    // Shade and view may still hang in an earlier wrapper, and a node can have only one parent.
    // The shade is added first, so it lies beneath the view.
    m_shade->removeFromParent(false);
    view->removeFromParent(false);
    details->addChild(m_shade);
    details->addChild(view);
    m_open = details;
    if (auto* screen = screenOf(this)) {
        screen->openChild(details, {.parent = this, .zOrder = 0});
    } else {
        addChild(details);
    }
}

void AwardInfoLayer::showItem(item::ItemInfo* item, InventoryDelegate* delegate) {
    close();
    m_itemInfo.open([&](ItemInfoView& view) {
        view.setDelegate(delegate);
        view.setItemInfo(item);
        open(&view);
    });
}

void AwardInfoLayer::showEquip(EquipViewType type, equip::EquipCurInfo* piece, EquipDelegate* delegate) {
    close();
    // Other types still close the open panel, but show nothing new.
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
    close();
    open(view);
}

bool AwardInfoLayer::close() {
    // The strong reference keeps the details alive during removal. False means that nothing was
    // open.
    RefPtr<engine::Node> details = m_open.get();
    if (!details || !details->getParent()) return false;
    if (auto* screen = screenOf(this)) {
        screen->closeChild(details);
    } else {
        details->removeFromParent();
    }
    return true;
}
