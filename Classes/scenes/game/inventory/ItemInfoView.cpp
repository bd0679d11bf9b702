#include "scenes/game/inventory/ItemInfoView.h"

#include <fmt/format.h>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/item/ItemModel.h"
#include "scenes/game/common/gui/ItemBox.h"

bool ItemInfoView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/inventory/itemInfo")) return false;
    m_pCloseButton->getButton()->setCallback({this, &ItemInfoView::onClose});
    m_pUseButton->getButton()->setCallback({this, [this] {
                                                if (m_delegate && m_item) m_delegate->useItem(m_item);
                                            }});
    return true;
}

void ItemInfoView::bind(LayoutBinder& layout) {
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pItemName", m_pName);
    layout.member("m_pItemDesc", m_pDesc);
    layout.member("m_pHeld", m_pCount);
    layout.member("m_pUseButton", m_pUseButton);
    layout.member("m_pCloseButton", m_pCloseButton);
}

void ItemInfoView::setItemInfo(item::ItemInfo* item) {
    m_item = item;
    const item::ItemBase* base = item ? item->getBaseInfo() : nullptr;
    ItemModel* items = models()->getItemModel();
    m_pItemBox->getContainer()->removeAllChildren();
    if (!base) return;
    m_pItemBox->getContainer()->addChild(resources()->getItemIcon50P(base->getItemId()));
    m_pItemBox->getGrade()->setColor(items->getItemColorByGrade(base->getItemGrade()));
    m_pName->setString(base->getItemName());
    m_pDesc->setString(base->getItemDesc());
    const unsigned held = items->getItemNum(base->getItemId());
    m_pCount->setString(fmt::format("{}", held));
    m_pUseButton->setVisible(items->isMyItem(item) && base->getCanBeUsed() && held > 0);
}

void ItemInfoView::onClose() {
    if (m_delegate) return m_delegate->closeInfoView(kItemInfo);
    removeFromParent();
}
