#pragma once

#include "components/SubView.h"
#include "engine/scene/Node.h"
#include "model/equip/EquipDelegate.h"
#include "model/item/InventoryDelegate.h"

namespace engine {
class LayerColor;
}
class EquipInfoView;
class ItemInfoView;

// Where a screen shows the details of one item or equipment piece at a time, each as the child of the screen that it
// lies in, so that the screen's back key and leaving close them; the views are made on first use and kept.
class AwardInfoLayer : public engine::Node {
public:
    static AwardInfoLayer* create() { return engine::make<AwardInfoLayer>(); }
    bool init() { return engine::Node::init(); }
    void showItem(item::ItemInfo* item, InventoryDelegate* delegate);
    // Only the plain info view is shown here; other equipment views open nothing.
    void showEquip(EquipViewType type, equip::EquipCurInfo* piece, EquipDelegate* delegate);
    // Any other detail view, in place of the one shown.
    void show(engine::Node* view);
    // False when nothing was open.
    bool close();

private:
    void open(engine::Node* view);

    RefPtr<engine::LayerColor> m_shade;
    WeakRef<engine::Node> m_open;
    SubView<ItemInfoView> m_itemInfo;
    SubView<EquipInfoView> m_equipInfo;
};
