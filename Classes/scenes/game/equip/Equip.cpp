/*
 * Runs the equipment screen: a tabbed list by type, and one detail view at a time in its place.
 * The showEquip methods fill a view and hand it to showInContent, which hides the list;
 * showEquipList brings it back. Views opened from the advance view are the exception:
 * m_fromAdvance and m_advancePiece record where to return, so closing them opens the advance view
 * again.
 */
#include "scenes/game/equip/Equip.h"

#include "components/DTabView.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/item/ItemModel.h"
#include "network/HttpClient.h"
#include "scenes/game/equip/EquipEnhance.h"
#include "scenes/game/equip/EquipInfoView.h"
#include "scenes/game/equip/EquipRefine.h"
#include "scenes/game/equip/EquipSmriti.h"
#include "scenes/game/equip/EquipTreasureRefine.h"
#include "scenes/game/equip/EquipView.h"
#include "scenes/game/inventory/ItemInfoView.h"
#include "scenes/game/user/UserInfoView.h"

using namespace equip;

namespace {

constexpr float kTabGap = 15;
constexpr int kZHeader = 1, kZContent = 2;
constexpr const char* kCaptions[] = {"font_sheet_all", "font_sheet_wuqi", "font_sheet_fangju", "font_sheet_shipin",
                                     "font_sheet_dianji"};

}  // namespace

bool Equip::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/equip/equip")) return false;
    m_pRefineButton->getButton()->setCallback({this, &Equip::showDecompose});
    UserInfoView::showIn(this, kZHeader);
    m_tabs = DTabView::create({m_pContainer->getPosition(), m_pContainer->getContentSize()}, kTabGap);
    if (!m_tabs) return false;
    // Each type is also the index into kCaptions, so that array must follow the order of the enum
    // and have an entry for every type in this range.
    for (unsigned type = kEquipTypeALL; type < kEquipTypeCount; ++type) {
        EquipView* page = EquipView::create(EquipType(type), m_pContainer->getContentSize());
        if (!page) return false;
        page->setDelegate(this);
        m_tabs->addTab(page, "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                       fmt::format("ui/common/{}.png", kCaptions[type]));
    }
    // The request is passed as a callback, so the model decides whether it is sent.
    models()->getEquipModel()->askUnlessSynced([] { httpClient()->getEquips(); });
    showEquipList();
    return true;
}

void Equip::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pRefineButton", m_pRefineButton);
    layout.member("m_pListHead", m_pListHead);
}

void Equip::showEquipList() {
    closeChildren();
    m_tabs->setVisible(true);
    m_pListHead->setVisible(true);
    // This runs each time the list returns, but the tabs may be added only once, as a node has a
    // single parent.
    if (!m_tabs->getParent()) addChild(m_tabs);
}

void Equip::showInContent(engine::Node* view) {
    openInContent(view);
    // Hiding follows the opening, so that a showEquipList run while the earlier view is being
    // replaced cannot leave the tabs visible.
    m_tabs->setVisible(false);
    m_pListHead->setVisible(false);
}

// The list comes back as the last view closes, by whatever route.
void Equip::openInContent(engine::Node* view) {
    openInstead(view, {.zOrder = kZContent}, [this] { showEquipList(); });
}

void Equip::showInfoView(EquipViewType type, EquipCurInfo* piece, engine::Object* sender) {
    // A view opened by this route returns to the list, even if an earlier one came from the
    // advance view.
    m_fromAdvance = false;
    EquipDelegate::showInfoView(type, piece, sender);
    switch (type) {
    case kEquipInfo: return showEquipInfo(piece);
    case kEquipEnhance: return showEquipEnhance(piece);
    case kEquipRefine: return showEquipRefine(piece);
    case kEquipSmriti: return showEquipSmriti(piece);
    case kEquipAdvance: return showEquipAdvance(piece);
    default: return;
    }
}

// A view that the advance view opened leads back to it.
void Equip::closeInfoView(EquipViewType type) {
    EquipDelegate::closeInfoView(type);
    if (!m_fromAdvance) return showEquipList();
    // Cleared before the advance view reopens, or closing that view would open it again. The path
    // is: showAdvancEquip sets the flag, the first close returns to the advance view, and the
    // second reaches the list.
    m_fromAdvance = false;
    showEquipAdvance(m_advancePiece);
}

// Needs no test of the flag, because the item view is opened from showAdvancItem and so leads back
// to the advance view.
void Equip::closeInfoView(InventoryType type) {
    InventoryDelegate::closeInfoView(type);
    m_fromAdvance = false;
    showEquipAdvance(m_advancePiece);
}

void Equip::showAdvancEquip(unsigned equipId) {
    m_fromAdvance = true;
    // The piece is created from the id alone, so the view does not show one taken from the
    // player's equipment.
    showEquipInfo(EquipCurInfo::create(equipId));
}

void Equip::showAdvancItem(unsigned itemId) {
    m_fromAdvance = true;
    item::ItemInfo* held = models()->getItemModel()->getItemInfoByID(itemId);
    // An item the player holds is shown as it is; otherwise one is created from the id, so the
    // view has something to show.
    showItemInfo(held ? held : item::ItemInfo::create(itemId, 1));
}

void Equip::closeAdvancEquip() { closeInfoView(kEquipAdvance); }

void Equip::showEquipInfo(EquipCurInfo* piece) {
    m_info.open(
        [&](EquipInfoView& view) {
            view.setDelegate(this);
            view.setEquip(piece);
            showInContent(&view);
        },
        EquipInfoView::kTypeEnhanceOnly);
}

void Equip::showEquipEnhance(EquipCurInfo* piece) {
    m_enhance.open([&](EquipEnhance& view) {
        view.setDelegate(this);
        view.setEquip(piece);
        showInContent(&view);
    });
}

void Equip::showEquipRefine(EquipCurInfo* piece) {
    if (!piece || !piece->getBaseInfo()) return showInContent(nullptr);
    // The two refine views are different types with the same three steps, hence the generic
    // lambda. The base info decides between them, which is why it is checked first.
    const auto show = [&](auto& view) {
        view.setDelegate(this);
        view.setEquip(piece);
        showInContent(&view);
    };
    if (piece->getBaseInfo()->isTreasure())
        m_treasureRefine.open(show);
    else
        m_refine.open(show);
}

void Equip::showEquipSmriti(EquipCurInfo* piece) {
    m_smriti.open([&](EquipSmriti& view) {
        view.setDelegate(this);
        view.setEquip(piece);
        showInContent(&view);
    });
}

void Equip::showEquipAdvance(EquipCurInfo* piece) {
    // Remembered so that closeInfoView can reopen this view for the same piece.
    m_advancePiece = piece;
    m_advance.open([&](EquipAdvance& view) {
        view.setEquipAdvanceDelegate(this);
        showInContent(&view);
        view.setEquip(piece);
    });
}

// Over the advance view's place, with the tabs left as they are.
void Equip::showItemInfo(item::ItemInfo* item) {
    m_itemInfo.open([&](ItemInfoView& view) {
        view.setDelegate(this);
        view.setItemInfo(item);
        openInContent(&view);
    });
}

// The view reports to this screen as its delegate, and selectedEquips passes the chosen pieces on
// to the model.
void Equip::showDecompose() {
    m_decompose.open([&](EquipMultiSelect& view) {
        view.setEquipMultiSelecteDelegate(this);
        showInContent(&view);
    });
}

void Equip::selectedEquips(engine::Array* pieces) {
    if (!pieces) showEquipList();
    models()->getEquipModel()->decomposeEquip(pieces);
}
