/*
 * Lists the owned items of one sheet as rows with a use button, or a caption when there are none.
 * On entering, the view observes the model's list; each update refills m_items and sets the row
 * count, and the table asks fillCell for a row by its index. A row watches its own item and sends
 * taps to the delegate handed down from the view.
 */
#include "scenes/game/inventory/SelectItemView.h"

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "utils/Lang.h"

namespace {

constexpr engine::Size kRow{640, 112};
constexpr float kEmptyFontSize = 24;

}  // namespace

void SelectItemViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pAvatorContainer", m_pAvatorContainer);
    layout.member("m_pName", m_pName);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pAmount", m_pAmount);
    layout.member("m_pApply", m_pApply);
    layout.member("m_pUseFont", m_pUseFont);
    layout.member("m_pUseTenFont", m_pUseTenFont);
    layout.member("m_pUseCompoundFont", m_pUseCompoundFont);
    layout.member("m_pGradeBg", m_pGradeBg);
    // Delegate and item are read when the tap comes, since both are set after binding and fillCell
    // may give the cell another item.
    layout.menu("viewCallBack", {this, [this] {
                                     if (m_delegate && m_item) m_delegate->showInfoView(kItemInfo, m_item, nullptr);
                                 }});
    layout.menu("useCallBack", {this, [this] {
                                    if (m_delegate && m_item) m_delegate->useItem(m_item);
                                }});
}

void SelectItemViewCell::setItemInfo(item::ItemInfo* item) {
    if (!item) return;
    // Shown again, the cell redraws: the key of a chest may have come meanwhile.
    if (item == m_item.get()) return updateCellView();
    m_item.watch(item, kUpdateItemInfo, &SelectItemViewCell::updateCellView);
}

void SelectItemViewCell::updateCellView() {
    const item::ItemBase* base = m_item ? m_item->getBaseInfo() : nullptr;
    if (!base) return BaseTips::sharedTips()->error(localText("ItemInfoError"));
    // The cell may have shown another item before, so the button and all captions are hidden first
    // and only those that fit come back.
    m_pApply->setVisible(false);
    for (engine::Node* caption : {m_pUseFont.get(), m_pUseTenFont.get(), m_pUseCompoundFont.get()})
        caption->setVisible(false);
    m_pAvatorContainer->removeAllChildren();
    m_pAvatorContainer->addChild(resources()->getItemIcon50PForList(base->getItemId()));
    m_pName->setString(base->getItemName());
    m_pDesc->setString(base->getItemDesc());
    if (base->getCanBeUsed()) {
        m_pApply->setVisible(true);
        // A chest without its key takes the tap to offer the way to one, but looks shut.
        const unsigned key = base->getUseItemId();
        // Ready when no key is needed or enough are held: if a use takes 2 keys, holding 1 leaves
        // the button looking shut and holding 2 opens it.
        m_pApply->setReady(key == 0 || models()->getItemModel()->getItemNum(key) >= base->getUseItemNum());
        // Just one of the three captions shows, and none for an item that cannot be used.
        switch (base->getItemType()) {
        case item::kItemTypeBox: m_pUseTenFont->setVisible(true); break;
        case item::kItemTypeCompound: m_pUseCompoundFont->setVisible(true); break;
        default: m_pUseFont->setVisible(true);
        }
    }
    m_pGradeBg->setColor(models()->getItemModel()->getItemColorByGrade(base->getItemGrade()));
    m_pAmount->setString(fmt::format("{}", m_item->getNum()));
}

SelectItemView* SelectItemView::create(unsigned sheet, engine::Size size) {
    auto* view = engine::construct<SelectItemView>();
    // A failed init gives null, on which Inventory gives up building the bag.
    return view->init(sheet, size) ? view : nullptr;
}

bool SelectItemView::init(unsigned sheet, engine::Size size) {
    if (!DLayer::init()) return false;
    m_sheet = sheet;
    m_model = models()->getItemModel();
    setContentSize(size);
    m_table = ListView<SelectItemViewCell>::create(size, kRow, "ui/ccb/inventory/inventoryCell",
                                                   {this, &SelectItemView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    addChild(m_table);
    m_empty = engine::TtfLabel::create(localText("ItemNoneHere"), "fonts/regular.ttf", kEmptyFontSize);
    m_empty->setPosition(size.center());
    // Hidden until a synced list proves empty, so that it does not show while the items are still
    // to come.
    m_empty->setVisible(false);
    addChild(m_empty);
    return true;
}

void SelectItemView::onEnter() {
    DLayer::onEnter();
    // Refresh::now asks for an update along with the observation, so that the list is filled
    // without waiting for the next change.
    observe(m_model, kUpdateItemList, &SelectItemView::updateItemList, Refresh::now);
}

void SelectItemView::updateItemList() {
    // Before the model is synced, an empty list would say nothing about what the player owns.
    if (!m_model->isSynced()) return;
    // The items must be complete before setCount, because fillCell looks them up by row index.
    m_items.clear();
    m_model->getItemsBySheet(m_sheet, m_items);
    m_table->setCount(m_items.size());
    m_empty->setVisible(m_items.empty());
}

void SelectItemView::fillCell(SelectItemViewCell* cell, unsigned index) {
    // Handed over at each fill, because Inventory sets the view's delegate only after creating it.
    cell->setDelegate(m_delegate);
    cell->setItemInfo(m_items.at(index));
}
