/*
 * Runs the shop screen: it builds one MallView page per product type that has products and acts as
 * delegate for the pages and the tab view. Products may arrive after the shop opens, so buildTabs
 * runs in init and again on each list update, and a tab asked for too early waits in m_wantedTab.
 * The dress filter is kept here and handed to the dress page, which may be rebuilt. Pages call
 * back to open item or dress details above the shop and to show the note for an empty dress list.
 */
#include "scenes/game/mall/Mall.h"

#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/mall/MallEvents.h"
#include "model/mall/MallModel.h"
#include "model/user/UserEvents.h"
#include "network/HttpClient.h"
#include "scenes/game/dress/DressInfo.h"
#include "scenes/game/inventory/ItemInfoView.h"
#include "scenes/game/mall/MallView.h"
#include "scenes/game/user/UserInfoView.h"

namespace {

constexpr float kTabGap = 30, kTabRaise = 2, kDressFilterHeight = 64;
constexpr int kZHeader = 2, kZInfo = 3;

struct TabKind {
    mall::ProductType type;
    const char* image;
};
constexpr TabKind kTabKinds[] = {
    {mall::kProductTypeItem, "font_sheet_item"},
    {mall::kProductTypeVipPk, "font_sheet_gift"},
    {mall::kProductTypeAvatar, "font_sheet_dress"},
};

}  // namespace

bool Mall::init() {
    // The first tab's icons decode while the rest is built.
    for (const TabKind& kind : kTabKinds) {
        // Stops at the first type that has products, as that one becomes the first tab.
        if (MallView::preloadIcons(kind.type)) break;
    }
    if (!DLayer::init() || !addLayout("ui/ccb/mall/mall")) return false;
    m_pRecharge->getButton()->setCallback({this, &Mall::rechargeCallBack});
    buildTabs();
    UserInfoView::showIn(this, kZHeader);
    MallModel* mall = models()->getMallModel();
    if (!mall->isSynced()) httpClient()->getProducts();
    // Comes after buildTabs so that the filter reaches the dress page, and after the layout, whose
    // buttons it presses.
    selectCallBack1();
    return true;
}

std::vector<std::string> Mall::layoutsAhead() const { return {"ui/ccb/mall/mall", "ui/ccb/mall/mallCell"}; }

void Mall::bind(LayoutBinder& layout) {
    layout.member("m_pRecharge", m_pRecharge);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pDressNode", m_pDressNode);
    layout.member("m_pSelectButton1", m_pSelectButton1);
    layout.member("m_pSelectButton2", m_pSelectButton2);
    layout.member("m_pNoDress", m_pNoDress);
    layout.menu("selectCallBack1", &Mall::selectCallBack1);
    layout.menu("selectCallBack2", &Mall::selectCallBack2);
}

void Mall::onEnter() {
    DLayer::onEnter();
    // Products that come after the shop opened bring the tabs that it lacked.
    observe(models()->getMallModel(), kUpdateMalllist, &Mall::buildTabs);
    if (auto* tab = dynamic_cast<engine::Integer*>(getUserObject())) {
        // The value is read before the user object is cleared, which may free it. Clearing it
        // keeps a later entry from jumping to the same tab again.
        selectTable(tab->getValue());
        setUserObject(nullptr);
    }
}

void Mall::buildTabs() {
    const MallModel* mall = models()->getMallModel();
    unsigned wanted = 0;
    for (const TabKind& kind : kTabKinds) wanted += !mall->getProductsInMallByType(kind.type).empty();
    // Tabs are only ever added: with items and dresses shown, 2 wanted against 2 made changes
    // nothing, and the arrival of gift packs makes it 3 and rebuilds all. A type that runs empty
    // keeps its page.
    if (m_tabs && wanted <= m_tabCount) return;

    const unsigned selected = m_tabs ? m_tabs->getSelectedIndex() : 0;
    if (m_tabs) m_tabs->removeFromParent();
    const engine::Point corner = m_pContainer->getPosition() + engine::Point{0, kTabRaise};
    m_tabs = DTabView::create({corner, m_pContainer->getContentSize()}, kTabGap);
    if (!m_tabs) return;
    m_tabs->setTopMenuisLeftAlignment(false);
    m_tabs->setDelegate(this);
    m_dressTab = nullptr;
    m_tabCount = 0;
    for (const TabKind& kind : kTabKinds) {
        engine::Size size = m_pContainer->getContentSize();
        // The dress page is shorter by 64 to leave room for the filter buttons.
        if (kind.type == mall::kProductTypeAvatar) size.height -= kDressFilterHeight;
        MallView* page = MallView::create(kind.type, size);
        // A type without products yields no page, so tab indexes do not follow kTabKinds: without
        // gift packs, dresses are tab 1, not 2.
        if (!page) continue;
        page->setDelegate(this);
        page->setDressSort(m_dressSort);
        m_tabs->addTabWithFontImg(page, fmt::format("ui/common/{}.png", kind.image));
        if (kind.type == mall::kProductTypeAvatar) m_dressTab = page;
        ++m_tabCount;
    }
    addChild(m_tabs);
    m_tabs->reloadTabData();
    // A waiting request wins over the former selection and is cleared as it is used; -1 means that
    // none waits.
    if (m_wantedTab >= 0 && unsigned(m_wantedTab) < m_tabCount) {
        selectTable(std::exchange(m_wantedTab, -1));
    } else {
        m_tabs->selectedTab(std::min(selected, m_tabCount ? m_tabCount - 1 : 0));
        // Called directly, so that the filter and the empty note match the tab without relying on
        // selectedTab to tell the delegate.
        SelectTabAtIndex(m_tabs, m_tabs->getSelectedIndex());
    }
}

void Mall::selectTable(int index) {
    if (index < 0) return;
    // A tab that does not exist yet is remembered for buildTabs; a later request replaces an
    // earlier one.
    if (!m_tabs || unsigned(index) >= m_tabCount) {
        m_wantedTab = index;
        return;
    }
    m_tabs->selectedTab(unsigned(index));
    SelectTabAtIndex(m_tabs, unsigned(index));
}

// Goes by the page, not the index, since a tab's position depends on which types have products. On
// the dress page the refresh itself decides about the empty note.
void Mall::SelectTabAtIndex(DTabView* view, unsigned) {
    const bool dresses = m_dressTab && view->getSelectedTab() == m_dressTab.get();
    m_pDressNode->setVisible(dresses);
    if (!dresses) m_pNoDress->setVisible(false);
    if (dresses) m_dressTab->updateMallView();
}

void Mall::showInfoView(InventoryType type, item::ItemInfo* item, engine::Object* sender) {
    MallDelegate::showInfoView(type, item, sender);
    m_itemInfo.open([&](ItemInfoView& view) {
        view.setDelegate(this);
        view.setItemInfo(item);
        openChild(&view, {.zOrder = kZInfo});
    });
}

void Mall::closeInfoView(InventoryType type) {
    MallDelegate::closeInfoView(type);
    closeChild(m_itemInfo.kept());
}

void Mall::showDressInfoView(unsigned dressId) {
    m_dressInfo.open([&](DressInfo& view) {
        view.m_mall = this;
        view.setDressId(dressId);
        openChild(&view, {.zOrder = kZInfo});
    });
}

void Mall::closeDressInfoView() { closeChild(m_dressInfo.kept()); }

void Mall::showNoDress(bool shown) { m_pNoDress->setVisible(shown); }

void Mall::selectCallBack1() { selectDressSort(MallModel::kAllDresses); }

void Mall::selectCallBack2() { selectDressSort(MallModel::kDressesOfOwnedHeroes); }

void Mall::selectDressSort(unsigned sort) {
    // Kept even without a dress page, because buildTabs passes it to the page it makes later.
    m_dressSort = sort;
    // The chosen filter keeps its pressed look.
    const bool all = sort == MallModel::kAllDresses;
    all ? m_pSelectButton1->getButton()->selected() : m_pSelectButton1->getButton()->unselected();
    all ? m_pSelectButton2->getButton()->unselected() : m_pSelectButton2->getButton()->selected();
    if (m_dressTab) m_dressTab->setDressSort(sort);
}

void Mall::rechargeCallBack() { globalEvents()->postNotification(kShowRecharge); }
