/*
 * Fills a package's name and award list from the item model, on top of BaseAwardListView; the
 * buttons and captions are only bound here, and ItemInfoView sets them up through the getters.
 */
#include "scenes/game/inventory/PkgInfoView.h"

#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/item/ItemModel.h"

void PkgInfoView::bind(LayoutBinder& layout) {
    BaseAwardListView::bind(layout);
    layout.member("m_pName", m_pName);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pUse", m_pUse);
    layout.member("m_pOK", m_pOK);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pAmount", m_pAmount);
}

void PkgInfoView::setItemInfo(item::ItemBase* base) {
    if (!base) return;
    setAwards(models()->getItemModel()->getVipPkgInfo(base->getItemId()));
    m_pName->setString(base->getItemName());
}
