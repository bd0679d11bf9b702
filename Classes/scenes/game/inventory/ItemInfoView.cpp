/*
 * Shows one item in one of two layouts: plain details with the places that yield it, or the
 * package list for the type kItemTypeVipPk. setItemInfo settles whether the item can be used and
 * then watches it, and updateView fills the fitting layout again on kUpdateItemInfo. Use and close
 * go to the delegate, while the source buttons navigate from here.
 */
#include "scenes/game/inventory/ItemInfoView.h"

#include <fmt/format.h>

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/item/ItemEvents.h"
#include "model/item/ItemModel.h"
#include "model/pve/PveModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/inventory/PkgInfoView.h"
#include "utils/Lang.h"

bool ItemInfoView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/inventory/itemInfo")) return false;
    m_package = PkgInfoView::create();
    if (!m_package) return false;
    m_package->setVisible(false);
    // The package has a close button of its own, which must end in the same closeCallBack as the
    // plain layout's.
    m_package->getCloseButton()->getButton()->setCallback({this, &ItemInfoView::closeCallBack});
    addChild(m_package);
    // The index is copied into each callback, since the loop variable is gone when a tap comes.
    for (unsigned i = 0; i < kSources; ++i) m_pBtnNav[i]->setCallback({this, [this, i] { callBackNav(i); }});
    return true;
}

void ItemInfoView::bind(LayoutBinder& layout) {
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pDetail", m_pDetail);
    layout.member("m_pName", m_pName);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pAmount", m_pCount);
    layout.member("m_pAmountNode", m_pAmountNode);
    layout.member("m_pUse", m_pUse);
    layout.member("m_pReturn", m_pReturn);
    layout.member("m_pUseMenuItem", m_pUseMenuItem);
    for (unsigned i = 0; i < kSources; ++i) {
        layout.member(fmt::format("m_pTTFDropFrom{}", i), m_pTTFDropFrom[i]);
        layout.member(fmt::format("m_pBtnNav{}", i), m_pBtnNav[i]);
    }
    layout.menu("closeCallBack", &ItemInfoView::closeCallBack);
}

void ItemInfoView::setItemInfo(item::ItemInfo* item) {
    const ItemModel* items = models()->getItemModel();
    const item::ItemBase* base = item ? item->getBaseInfo() : nullptr;
    // Settled once for each item, before the watch starts, because updateView reads it. It stays
    // true when the stack runs out later, and that is how updateView tells a used up stack from
    // one never held.
    m_usable = base && items->isMyItem(item) && base->getCanBeUsed() && items->getItemNum(base->getItemId()) > 0;
    m_item.watch(item, kUpdateItemInfo, &ItemInfoView::updateView);
}

void ItemInfoView::setItemInfo(item::ItemBase* base) { setItemInfo(item::ItemInfo::create(base)); }

void ItemInfoView::updateView() {
    // The old icon goes even when there is no item to draw; the other fields then keep their
    // content.
    m_pItemBox->getContainer()->removeAllChildren();
    const item::ItemBase* base = m_item ? m_item->getBaseInfo() : nullptr;
    if (!base) return;
    const ItemModel* items = models()->getItemModel();
    // The stack was above 0 when the item was set and is now 0, so the last one has been used and
    // the view closes. For an item that was never usable, a count of 0 closes nothing.
    if (m_usable && items->getItemNum(base->getItemId()) == 0) closeCallBack();
    if (base->getItemType() == item::kItemTypeVipPk) return showPackage(m_item->getBaseInfo());
    m_pDetail->setVisible(true);
    m_package->setVisible(false);
    m_pItemBox->getContainer()->addChild(resources()->getItemIcon50P(base->getItemId()));
    m_pItemBox->getGrade()->setColor(items->getItemColorByGrade(base->getItemGrade()));
    m_pName->setString(base->getItemName());
    m_pDesc->setString(base->getItemDesc());
    m_pAmountNode->setVisible(m_item->getNum() > 0);
    m_pCount->setString(fmt::format("x{}", m_item->getNum()));
    m_pUse->setVisible(m_usable);
    m_pReturn->setVisible(!m_usable);
    // One button serves both cases, so its callback must switch on m_usable together with the two
    // captions above.
    m_pUseMenuItem->getButton()->setCallback(
        {this, m_usable ? &ItemInfoView::useCallback : &ItemInfoView::closeCallBack});
    engine::Array* sources = base->getDropFrom();
    for (unsigned i = 0; i < kSources; ++i) {
        // An entry that is no ItemDropInfo gives null, which blanks its text and hides its button.
        const auto* source = dynamic_cast<item::ItemDropInfo*>(sources->objectAtIndex(i));
        m_pTTFDropFrom[i]->setString(source ? source->getDropDes() : "");
        // A source with 0 for both map and screen is text only, with no way to go.
        m_pBtnNav[i]->setVisible(source && (source->getDropMap() != 0 || source->getDropNav() != 0));
        // The way to a stage not yet reached takes the tap to say so.
        m_pBtnNav[i]->setReady(!source || source->getDropMap() == 0 ||
                               models()->getPveModel()->isMapReachable(unsigned(source->getDropMap())));
    }
}

// Swaps the plain details for the package list. It reads m_item unchecked for the count, so it may
// be called only once an item is known to be set, as updateView does.
void ItemInfoView::showPackage(item::ItemBase* base) {
    m_pDetail->setVisible(false);
    m_package->setVisible(true);
    m_package->setItemInfo(base);
    m_package->getButton()->getButton()->setCallback(
        {this, m_usable ? &ItemInfoView::useCallback : &ItemInfoView::closeCallBack});
    m_package->getUse()->setVisible(m_usable);
    m_package->getOK()->setVisible(!m_usable);
    m_package->getAmount()->setVisible(m_usable);
    m_package->getAmount()->setString(fmt::format("x{}", m_item->getNum()));
}

void ItemInfoView::closeCallBack() {
    // A delegate takes over the closing, since it may hold the view among its own children;
    // without one the view removes itself.
    if (m_delegate) return m_delegate->closeInfoView(kItemInfo);
    removeFromParent();
}

void ItemInfoView::useCallback() {
    if (m_usable && m_delegate && m_item) m_delegate->useItem(m_item);
}

// To the campaign stage that drops the item, once the player may play it, or else to the screen that yields it.
void ItemInfoView::callBackNav(unsigned index) {
    const item::ItemBase* base = m_item ? m_item->getBaseInfo() : nullptr;
    const auto* source = base ? dynamic_cast<item::ItemDropInfo*>(base->getDropFrom()->objectAtIndex(index)) : nullptr;
    if (!source) return;
    const auto nav = navigation::NavigationType(source->getDropNav());
    // Map 0 means that a screen yields the item. A child page of 0 is passed as no argument, while
    // a child page of 2 goes along as the Integer 2.
    if (source->getDropMap() == 0) {
        const int page = source->getDropChildNav();
        return game()->NavigateTo(nav, false, page != 0 ? engine::Integer::create(page) : nullptr);
    }
    const PveModel* campaign = models()->getPveModel();
    const unsigned map = unsigned(source->getDropMap());
    // A map without info is ignored silently, a known one out of reach gives the alert, and any
    // other opens the campaign at that map.
    if (!campaign->getMapInfo(map)) return;
    if (!campaign->isMapReachable(map)) return BaseTips::sharedTips()->alert(localText("PveMapLocked"));
    game()->NavigateTo(navigation::kNavPve, false, engine::Integer::create(int(map)));
}

void showItemInfo(SubView<ItemInfoView>& details, engine::Node* holder, InventoryDelegate* delegate,
                  item::ItemInfo* item) {
    details.open([&](ItemInfoView& view) {
        // Clearing the holder also takes out this same view if it is still there from the last
        // opening, so that it can be added again.
        holder->removeAllChildren();
        view.setDelegate(delegate);
        view.setItemInfo(item);
        holder->addChild(&view);
    });
}
