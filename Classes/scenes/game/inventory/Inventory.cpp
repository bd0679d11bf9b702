/*
 * Builds the bag as a tab view with a page for each sheet that the item model lists, and answers
 * what the pages and the details view ask through InventoryDelegate. A tapped row arrives in
 * showInfoView, which puts the details over the tabs. A use goes to the item model, except for the
 * rename item, which opens the name dialog.
 */
#include "scenes/game/inventory/Inventory.h"

#include "components/DTabView.h"
#include "model/DataManager.h"
#include "model/item/ItemModel.h"
#include "scenes/game/inventory/ChangeName.h"
#include "scenes/game/inventory/ItemInfoView.h"
#include "scenes/game/inventory/SelectItemView.h"
#include "scenes/game/user/UserInfoView.h"

namespace {

constexpr float kTabGap = 30;
// Popups are ordered below the header, so it stays in front of an open details view or dialog.
constexpr int kZHeader = 2, kZPopups = 1;

}  // namespace

bool Inventory::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/inventory/inventory")) return false;
    m_tabs = DTabView::create({m_pContainer->getPosition(), m_pContainer->getContentSize()}, kTabGap);
    if (!m_tabs) return false;
    m_tabs->setTopMenuisLeftAlignment(false);
    for (unsigned sheet : models()->getItemModel()->getSheets()) {
        SelectItemView* page = SelectItemView::create(sheet, m_pContainer->getContentSize());
        if (!page) return false;
        page->setDelegate(this);
        m_tabs->addTabWithFontImg(page, fmt::format("ui/common/inventory_sheet_{}.png", sheet));
    }
    addChild(m_tabs);
    UserInfoView::showIn(this, kZHeader);
    return true;
}

void Inventory::bind(LayoutBinder& layout) { layout.member("m_pContainer", m_pContainer); }

void Inventory::showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) {
    InventoryDelegate::showInfoView(type, item, sender);
    // The view is kept between openings, so its delegate and item are set each time.
    m_info.open([&](ItemInfoView& view) {
        view.setDelegate(this);
        view.setItemInfo(item);
        openChild(&view, {.zOrder = kZPopups});
    });
}

void Inventory::closeInfoView(InventoryType type) {
    InventoryDelegate::closeInfoView(type);
    closeChildren();
}

void Inventory::useItem(item::ItemInfo* item) {
    // A rename needs a name first; the dialog then sends the use itself.
    if (item && item->isItemForRename()) return showChangeNameView();
    models()->getItemModel()->useItem(item);
}

void Inventory::showChangeNameView() { openChild(ChangeName::create(), {.zOrder = kZPopups}); }
